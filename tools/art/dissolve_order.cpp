#include "tools/art/dissolve_order.h"

#include <algorithm>
#include <numeric>

namespace {

// The 8 x 8 ordered-dither matrix: each step lands as far as it can from the
// pixels already changed, so the picture thins evenly everywhere at once.
int BayerRank(int row, int column) {
    int rank = 0;
    for (int bit = 2; bit >= 0; --bit) {
        const int r = (row >> (2 - bit)) & 1, c = (column >> (2 - bit)) & 1;
        rank |= ((r ^ c) << (2 * bit + 1)) | (r << (2 * bit));
    }
    return rank;
}

}  // namespace

std::vector<int> DissolveOrder() {
    std::vector<int> order(64);
    std::iota(order.begin(), order.end(), 1);
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return BayerRank((a - 1) / 8, (a - 1) % 8) < BayerRank((b - 1) / 8, (b - 1) % 8);
    });
    return order;
}
