#pragma once
// Reads a frequency axis as its last painting drew it (FrequencyAxis's
// record of each label's text and box) and checks the promise of every
// axis: each label of its table drawn, in order, inside the row, close to
// the frequency it marks, none touching its neighbour.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace bw::test {

inline void ControllaAsse(const FrequencyAxis& asse, const std::vector<std::string>& tabella)
{
    const auto& d = asse.drawnLabels();
    std::vector<std::string> testi;
    for (const FrequencyAxis::DrawnLabel& e : d)
        testi.push_back(e.text.toStdString());
    EXPECT_EQ(testi, tabella) << "axis " << asse.width() << " pixels wide";
    for (std::size_t i = 0; i < d.size(); ++i) {
        const QRectF& r = d[i].box;
        SCOPED_TRACE(testi[i]);
        EXPECT_GT(r.width(), 0);
        EXPECT_GE(r.left(), -1e-6);
        EXPECT_LE(r.right(), asse.width() + 1e-6);
        // Moved aside at most by its own width, beyond what an end of the
        // row forces on a mark near it.
        const double forzata = std::max({0.0, r.width() / 2 - d[i].x, d[i].x + r.width() / 2 - asse.width()});
        EXPECT_LE(std::abs(r.center().x() - d[i].x), r.width() + forzata + 1e-6) << "mark at " << d[i].x;
        if (i > 0) {
            EXPECT_GE(r.left() - d[i - 1].box.right(), FrequencyAxis::Spacing - 1e-6)
                << "touches " << testi[i - 1] << " on an axis " << asse.width() << " pixels wide";
        }
    }
}

}  // namespace bw::test
