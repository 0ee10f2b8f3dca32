/*
 * Runs a sliding puzzle whose state lives in two places: the gear id on each field and the index
 * of the free field. A touch goes from ColorField to the lock's OnUpdate, which changes the ids,
 * sends the picture after them and then tests for the win. Init has to run first, as it gives the
 * fields their link to the lock and records the positions that MoveGear glides to.
 */
#include "game/levels/level05/shed_lock_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/audio/sounds.h"
#include "game/scene/scene_ref.h"
#include "game/scene/utils.h"

namespace mw {

void ColorField::describe(eng::Fields& f) {
  BaseComponent::describe(f);
  f.field("gear", &ColorField::gear)
      .field("fieldType", &ColorField::fieldType)
      .field("Connections", &ColorField::Connections);
}

void ColorField::onTouchDown() {
  if (!isEnabled || IsPointerOverUIObject() || !main) return;
  main->OnUpdate(this);
}

void ShedLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("fields", &ShedLockView::fields).required("gears", &ShedLockView::gears);
}

void ShedLockView::Init() {
  Puzzle::Init();
  positions.clear();
  for (auto& ref : fields) {
    ColorField* field = ref.get();
    // A missing field still gets a zero entry, so positions keeps the same indexes as fields.
    positions.push_back(field ? field->object().localPosition().xy() : eng::Vec2{});
    if (field) field->main = this;
  }
  freeField = ColorField::EMPTY;
  for (size_t i = 0; i < fields.size(); ++i)
    if (ColorField* field = fields[i].get(); field && field->gear == ColorField::EMPTY) freeField = static_cast<int>(i);
  // Each gear starts on its field (the scene says which).
  for (size_t i = 0; i < fields.size(); ++i)
    if (ColorField* field = fields[i].get()) {
      int g = field->gear;
      if (g >= 0 && g < static_cast<int>(gears.size()))
        if (eng::Object* picture = gears[static_cast<size_t>(g)].get()) Utils::SetLocalXY(picture, positions[i]);
    }
}

void ShedLockView::OnUpdate(IPuzzlePart* puzzlePart) {
  auto* touched = dynamic_cast<ColorField*>(puzzlePart);
  if (!touched || isComplete || freeField < 0 || freeField >= static_cast<int>(fields.size())) return;
  ColorField* empty = fields[static_cast<size_t>(freeField)].get();
  if (!empty || touched == empty) return;
  const auto& links = touched->Connections;
  // Connections holds field indexes; a field not joined to the free one keeps its gear.
  if (std::find(links.begin(), links.end(), freeField) == links.end()) return;
  Sounds::Play("ClickDistinct", 0.5f, true);
  // With field 5 free, touching joined field 2 that holds gear 4 puts gear 4 on field 5, leaves
  // field 2 at EMPTY and makes 2 the free field.
  int gear = touched->gear;
  empty->gear = gear;
  touched->gear = ColorField::EMPTY;
  MoveGear(gear, freeField);
  // freeField indexes fields, so fieldType has to equal the field's place in that list.
  freeField = touched->fieldType;
  Check();
}

void ShedLockView::MoveGear(int gear, int field) {
  if (gear < 0 || gear >= static_cast<int>(gears.size()) || field < 0 || field >= static_cast<int>(positions.size()))
    return;
  if (eng::Object* picture = Live(gears[static_cast<size_t>(gear)], *this, "gears"))
    Utils::MoveLocalXY(picture, positions[static_cast<size_t>(field)], MOVE_TIME, eng::Ease::OutQuad);
}

bool ShedLockView::IsSolved() const {
  for (const auto& ref : fields) {
    const ColorField* field = ref.get();
    if (field && field->gear != field->fieldType &&
        !(field->gear == ColorField::EMPTY && field->fieldType == ColorField::EMPTY))
      return false;
  }
  return true;
}

void ShedLockView::Check() {
  if (!isComplete && IsSolved()) OnComplete();
}

void ShedLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (size_t i = 0; i < fields.size(); ++i) {
    ColorField* field = fields[i].get();
    if (!field) continue;
    field->gear = field->fieldType;
    if (field->fieldType == ColorField::EMPTY) freeField = static_cast<int>(i);
    // EMPTY is 5, so with five pictures in gears it is out of range and MoveGear ignores it.
    MoveGear(field->gear, static_cast<int>(i));
  }
  Check();
}

}  // namespace mw
