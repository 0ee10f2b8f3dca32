// One rule of the combination table: two item ids that combine into the result ids, in order.
#pragma once
#include <string>
#include <vector>

namespace mw {

struct ItemCombination {
  std::string itemId1;
  std::string itemId2;
  std::vector<std::string> result;

  ItemCombination(std::string id1, std::string id2, std::vector<std::string> res)
      : itemId1(std::move(id1)), itemId2(std::move(id2)), result(std::move(res)) {}
};

}  // namespace mw
