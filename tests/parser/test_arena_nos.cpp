// The node arena's reserve of blocks: what one tree gave back the next one
// takes, and after a small tree the reserve keeps no more than it needed.
#include <gtest/gtest.h>

#include "parser/ArenaNos.h"

namespace cotejo {
namespace {

// An arena that took blocos blocks, deleted at once.
void UsaBlocos(std::size_t blocos) {
    ArenaNos a;
    for (std::size_t i = 0; i < blocos; ++i) ASSERT_NE(a.Aloca(ArenaNos::kTamBloco / 2 + 8), nullptr);
}

TEST(ArenaNos, BlocksOfAGoneTreeServeTheNextAndALargeTreesAreNotKeptForLong) {
    UsaBlocos(200);
    const std::size_t depoisGrande = ArenaNos::BlocosReservados();
    EXPECT_GE(depoisGrande, 200u);
    {
        ArenaNos a;
        for (int i = 0; i < 100; ++i) ASSERT_NE(a.Aloca(ArenaNos::kTamBloco / 2 + 8), nullptr);
        EXPECT_EQ(ArenaNos::BlocosReservados(), depoisGrande - 100);
    }
    UsaBlocos(3);
    EXPECT_LE(ArenaNos::BlocosReservados(), 64u);
    EXPECT_GE(ArenaNos::BlocosReservados(), 3u);
    // The largest trees keep 16 MB of theirs at most.
    UsaBlocos(1000);
    EXPECT_EQ(ArenaNos::BlocosReservados(), 256u);
}

// A request larger than a block gets a block of its own, which the reserve
// does not keep.
TEST(ArenaNos, OversizedRequestsAreServedAndAligned) {
    ArenaNos a;
    void* p = a.Aloca(3 * ArenaNos::kTamBloco);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % ArenaNos::kAlinhamento, 0u);
    void* q = a.Aloca(1);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(q) % ArenaNos::kAlinhamento, 0u);
}

}  // namespace
}  // namespace cotejo
