// The command's tests on the pt-BR lexicon that the build makes: skipped,
// with the reason, where it is not built.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace cotejo::teste {

inline const std::string kLexicoPtBr = COTEJO_DATA_DIR "/pt_BR.lex";

class ComLexicoPtBr : public ::testing::Test {
protected:
    void SetUp() override {
        std::FILE* f = std::fopen(kLexicoPtBr.c_str(), "rb");
        if (!f) GTEST_SKIP() << "the pt-BR lexicon " << kLexicoPtBr << " is not built (make lexicon)";
        std::fclose(f);
    }
};

}  // namespace cotejo::teste
