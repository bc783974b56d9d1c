#include "engine/system/Random.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace fm {
namespace {

constexpr int draws = 20000;

TEST(Random, IntDrawsCoverTheRangeButNeverItsTop) {
    const struct {
        int a, b;
        int lowest, highest; // the values the draws must all lie in, and all reach
    } cases[] = {
        {0, 3, 0, 2},   {-4, 2, -4, 1}, {7, 8, 7, 7}, {10, 3, 4, 10}, // reversed: (b, a]
        {1, -2, -1, 1},
    };
    Random random(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) {
            const int v = random.Range(c.a, c.b);
            ASSERT_GE(v, c.lowest) << c.a << ".." << c.b;
            ASSERT_LE(v, c.highest) << c.a << ".." << c.b;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << c.a << ".." << c.b;
    }
}

TEST(Random, IntDrawEdgeBounds) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(INT_MIN, INT_MIN), INT_MIN);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
        ASSERT_GT(random.Range(INT_MAX, INT_MIN), INT_MIN);
        ASSERT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST(Random, FloatDrawsIncludeBothEnds) {
    Random random(11);
    // With a range one float step wide, both bounds must come up.
    const float a = 1.0f, b = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(random.Range(a, b));
    EXPECT_EQ(seen, (std::set<float>{a, b}));
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatDrawsStayBetweenTheBoundsInEitherOrder) {
    const struct {
        float a, b;
    } cases[] = {{-2.5f, 7.25f}, {0.1f, 0.3f}, {3.0f, -1.0f}, {1e-7f, 0.0f}, {-1e30f, 1e30f}};
    Random random(5);
    for (const auto& c : cases) {
        const float low = std::min(c.a, c.b), high = std::max(c.a, c.b);
        float least = high, most = low;
        for (int i = 0; i < draws; ++i) {
            const float v = random.Range(c.a, c.b);
            ASSERT_GE(v, low) << c.a << ".." << c.b;
            ASSERT_LE(v, high) << c.a << ".." << c.b;
            least = std::min(least, v);
            most = std::max(most, v);
        }
        // The draws spread over the whole range, not only one end of it.
        EXPECT_LT(least, low + (high - low) * 0.01f);
        EXPECT_GT(most, high - (high - low) * 0.01f);
    }
}

TEST(Random, ValueLiesInTheUnitInterval) {
    Random random(9);
    double sum = 0;
    for (int i = 0; i < draws; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.02);
}

TEST(Random, InsideUnitCircleFillsTheDisc) {
    Random random(13);
    Vector2 mean;
    int outerRing = 0;
    for (int i = 0; i < draws; ++i) {
        const Vector2 p = random.insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        mean += p / static_cast<float>(draws);
        if (p.magnitude() > 0.9f) ++outerRing;
    }
    EXPECT_NEAR(mean.x, 0.0f, 0.02f);
    EXPECT_NEAR(mean.y, 0.0f, 0.02f);
    // Uniform over the area: the ring beyond 0.9 holds 19% of the points.
    EXPECT_NEAR(outerRing / static_cast<double>(draws), 0.19, 0.02);
}

TEST(Random, SameSeedSameSequence) {
    const auto sequence = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(random.Range(0, 1000)));
            values.push_back(random.Range(-1.0f, 1.0f));
            values.push_back(random.insideUnitCircle().x);
        }
        return values;
    };
    Random first(42), second(42), other(43);
    const auto expected = sequence(first);
    EXPECT_EQ(sequence(second), expected);
    EXPECT_NE(sequence(other), expected);
    other.Seed(42);
    EXPECT_EQ(sequence(other), expected);
}

// The draws are mapped from the raw generator output by this class alone, so these values hold for every
// standard library; a change here changes every seeded run.
TEST(Random, SeededDrawsArePinned) {
    Random random(1);
    std::vector<int> values(6);
    for (int& v : values)
        v = random.Range(0, 100);
    EXPECT_EQ(values, (std::vector<int>{41, 99, 72, 93, 0, 12}));
}

} // namespace
} // namespace fm
