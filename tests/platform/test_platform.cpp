/*
 * Checks a lock that its holder may enter again, zeroed memory blocks and a beep that is only
 * counted. The lock tests use a second thread, joined before its result is read.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/Bipe.h"
#include "platform/MemoriaGlobal.h"
#include "platform/Trava.h"

namespace cotejo {

TEST(Trava, SameThreadEntersAgainAndOthersWait) {
    Trava t;
    t.Entra();
    t.Entra();
    bool entrou = false;
    std::thread outra([&] { SeguraTrava s(t); entrou = true; });
    // Two entries need two releases, so the lock is still held here and the other thread cannot
    // have set entrou.
    t.Sai();
    EXPECT_FALSE(entrou);
    t.Sai();
    outra.join();
    EXPECT_TRUE(entrou);
}

// The assertions' question: only the holder is told it holds the lock, and
// it still does until its last release.
TEST(Trava, OnlyTheHolderHoldsItUntilItsLastRelease) {
    Trava t;
    EXPECT_FALSE(t.EhDoFio());
    t.Entra();
    t.Entra();
    // It starts as true, so the false below must come from the other thread.
    bool outraSegura = true;
    std::thread([&] { outraSegura = t.EhDoFio(); }).join();
    EXPECT_FALSE(outraSegura);
    t.Sai();
    EXPECT_TRUE(t.EhDoFio());
    t.Sai();
    EXPECT_FALSE(t.EhDoFio());
    std::thread([&] {
        SeguraTrava s(t);
        outraSegura = t.EhDoFio();
    }).join();
    EXPECT_TRUE(outraSegura);
    EXPECT_FALSE(t.EhDoFio());
}

TEST(MemoriaGlobal, BlockIsZeroedAndUsable) {
    BlocoGlobal b = AlocaGlobal(16);
    ASSERT_NE(b, nullptr);
    auto* p = static_cast<unsigned char*>(TravaGlobal(b));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0);
    DestravaGlobal(b);
    LiberaGlobal(b);
    EXPECT_EQ(TravaGlobal(nullptr), nullptr);
}

TEST(Bipe, CountsWithoutSound) {
    unsigned antes = ContagemBipes();
    Bipe(10, 50);
    // The count is compared with its earlier value, as other beeps may have come before.
    EXPECT_EQ(ContagemBipes(), antes + 1);
    EXPECT_EQ(UltimaFrequenciaBipe(), 10u);
    EXPECT_EQ(UltimaDuracaoBipe(), 50u);
}

}  // namespace cotejo
