/*
 * Builds the list of promoted games and opens their store pages. AddEntry copies a hidden template
 * into the grid and lays out all entries anew, then PromoItem takes the name, picture and address.
 * A press on either of an entry's buttons goes to OpenPromo, which checks the address before the
 * browser gets it.
 */
#include "game/ui/more_games_window.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/platform/open_url.h"
#include "game/app/config.h"
#include "game/text/language.h"
#include "game/ui/text_case.h"
#include "game/ui/ui_sound.h"

namespace mw {

namespace {

// Space between two entries of the list, in canvas units.
constexpr float GRID_GAP = 24;

// The entries come as copies of one template at one place; they are laid out in rows, centred in the
// list container, the first row at its top, so none covers another.
void LayOutGrid(eng::Object& list) {
  // Inactive children and those without a PromoItem take no place in the grid.
  std::vector<eng::Object*> entries;
  for (std::size_t i = 0; i < list.childCount(); ++i)
    if (list.child(i)->activeSelf() && list.child(i)->getComponent<PromoItem>()) entries.push_back(list.child(i));
  if (entries.empty()) return;
  auto* cell = entries.front()->getComponent<eng::HudRect>();
  auto* area = list.getComponent<eng::HudRect>();
  // Without a rect on the entry a size of 240 by 400 is assumed; a list without one counts as one
  // cell wide, which gives a single column.
  const eng::Vec2 size = cell ? cell->sizeDelta : eng::Vec2{240, 400};
  const float width = area ? area->sizeDelta.x : size.x;
  const float height = area ? area->sizeDelta.y : size.y;
  // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing: 768
  // wide with cells of 240 gives 792 / 264 = 3. At least one per row also keeps the divisions
  // below from dividing by zero.
  const int perRow = std::max(1, static_cast<int>((width + GRID_GAP) / (size.x + GRID_GAP)));
  const int count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // The last row may be shorter and is centred by its own length: of five entries at three per
    // row it holds two, at x -132 and 132 for cells of 240.
    const int inRow = std::min(perRow, count - row * perRow);
    const int column = i % perRow;
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * (size.x + GRID_GAP);
    const float y = height / 2 - size.y / 2 - static_cast<float>(row) * (size.y + GRID_GAP);
    entries[static_cast<std::size_t>(i)]->setLocalPosition({x, y, 0});
  }
}

}  // namespace

void PromoItem::describe(eng::Fields& f) {
  f.field("header", &PromoItem::header)
      .field("image", &PromoItem::image)
      .field("playNow", &PromoItem::playNow)
      .field("imageButton", &PromoItem::imageButton);
}

void PromoItem::Fill(const std::string& name, const std::string& url) {
  gameName = name;
  storeUrl = url;
  if (header) header->text = name;
  if (!bound_) {
    bound_ = true;
    for (eng::HudButton* b : {playNow, imageButton}) {
      // The address is read when the button is pressed, so filling the entry again changes the
      // link without a new listener.
      if (b) b->addListener([this] { MoreGamesWindow::OpenPromo(storeUrl); });
    }
  }
}

void PromoItem::SetData(const std::string& name, const std::shared_ptr<const eng::Image>& picture,
                        const std::string& url) {
  Fill(name, url);
  // A null picture leaves the image as it was.
  if (image && picture) image->setImage(picture);
}

void PromoItem::SetData(const std::string& name, const std::string& picture, const std::string& url) {
  Fill(name, url);
  if (image) image->picture = picture;
}

void MoreGamesWindow::describe(eng::Fields& f) {
  BaseWindow::describe(f);
  f.field("headerText", &MoreGamesWindow::headerText)
      .field("gamePrefab", &MoreGamesWindow::gamePrefab)
      .field("grid", &MoreGamesWindow::grid);
}

void MoreGamesWindow::Init() {
  BaseWindow::Init();
  // The template stays hidden; AddEntry switches on each copy instead.
  if (gamePrefab) gamePrefab->setActive(false);
  if (!headerText) return;
  headerText->font = Language::font2;
  headerText->text = ToUpper(Language::GetText("continueAdventure"));
  if (!Language::isDefaultFont) headerText->fontSize = 29;
}

void MoreGamesWindow::Open() {
  if (!grid) return;
  // Brings a scrolled list back to y 0 and keeps its x and z.
  auto p = grid->localPosition();
  grid->setLocalPosition({p.x, 0, p.z});
}

PromoItem* MoreGamesWindow::AddEntry() {
  if (!gamePrefab || !grid) return nullptr;
  eng::Object* entry = eng::instantiate(world(), *gamePrefab, grid);
  if (!entry) return nullptr;
  // Must come before the layout, which skips inactive entries. All entries are placed again
  // because a new one shifts the centring of its row.
  entry->setActive(true);
  LayOutGrid(*grid);
  return entry->getComponent<PromoItem>();
}

void MoreGamesWindow::OpenPromo(const std::string& storeUrl) {
  if (Config::IsSafeLink(storeUrl)) {
    eng::openUrl(storeUrl);
  } else {
    eng::log("MoreGames: refused a store address that is not a plain https address");
  }
  PlayClick();
}

}  // namespace mw
