#pragma once

namespace ludrel {

/// A node of the graph that decides which special offer follows which.
struct HotOfferDataNode {
  int Id = 0;
  int BundleId = 0;  ///< A position in `Bonus::Bundles`.
  int AfterBoughtNextId = 0;
  int AfterSkipNextId = 0;
};

}  // namespace ludrel
