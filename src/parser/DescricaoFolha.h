// The description of a node's match. A recogniser's is "nucleo #<text>#
// <label>", kept as its two parts and written out only when asked for:
// a parse search makes millions of matches and prints a few trees. Two
// words in every node: a written-out description takes the text's place.
#pragma once
#include <cstddef>
#include <ostream>
#include <string>

namespace cotejo {

class DescricaoFolha {
public:
    DescricaoFolha() = default;
    ~DescricaoFolha() { Libera(); }
    DescricaoFolha(const DescricaoFolha&) = delete;
    DescricaoFolha& operator=(const DescricaoFolha&) = delete;

    // texto and rotulo must live as long as the review: an item's text or a
    // literal. Any other text goes through Copia.
    void Define(const char* texto, const char* rotulo) {
        Libera();
        texto_ = texto ? texto : "";
        rotulo_ = rotulo;
    }
    void Copia(const char* texto, const char* rotulo);
    DescricaoFolha& operator=(const std::string& s);
    DescricaoFolha& operator=(const char* s) { return *this = std::string(s ? s : ""); }

    void clear() {
        // A label always comes with its text, so a null first word means
        // neither a label nor a string: every nonterminal's case, one test.
        if (!escrita_) return;
        if (rotulo_) {
            rotulo_ = nullptr;
            escrita_ = nullptr;
        } else if (escrita_) {
            escrita_->clear();
        }
    }
    bool empty() const { return !rotulo_ && (!escrita_ || escrita_->empty()); }
    // Valid until the description next changes.
    const char* c_str() const;
    std::string str() const { return c_str(); }
    std::size_t find(const char* s, std::size_t pos = 0) const { return str().find(s, pos); }

    friend bool operator==(const DescricaoFolha& d, const std::string& s) { return s == d.c_str(); }
    friend bool operator==(const DescricaoFolha& d, const char* s) { return std::string(s) == d.c_str(); }
    friend std::ostream& operator<<(std::ostream& o, const DescricaoFolha& d) { return o << d.c_str(); }

private:
    // With a label, the description is texto_ and rotulo_; without, it is
    // the string escrita_ owns (none: empty). Writing a labelled one out
    // turns it into the second form.
    void Libera() {
        if (!rotulo_) delete escrita_;
        escrita_ = nullptr;
        rotulo_ = nullptr;
    }
    std::string* Escrita() const;

    union {
        const char* texto_;
        mutable std::string* escrita_ = nullptr;
    };
    mutable const char* rotulo_ = nullptr;
};

}  // namespace cotejo
