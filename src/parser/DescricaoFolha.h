// The description of a node's match. A recogniser's is "nucleo #<text>#
// <label>", kept as its two parts and written out only when asked for:
// a parse search makes millions of matches and prints a few trees.
#pragma once
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

namespace cotejo {

class DescricaoFolha {
public:
    // texto and rotulo must live as long as the review: an item's text or a
    // literal. Any other text goes through Copia.
    void Define(const char* texto, const char* rotulo) {
        texto_ = texto ? texto : "";
        rotulo_ = rotulo;
    }
    void Copia(const char* texto, const char* rotulo);
    DescricaoFolha& operator=(const std::string& s);
    DescricaoFolha& operator=(const char* s) { return *this = std::string(s ? s : ""); }

    void clear() {
        rotulo_ = nullptr;
        if (escrita_) escrita_->clear();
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
    // With a label, the text is texto_ and rotulo_, and escrita_ only holds
    // their last writing-out; without, escrita_ is the whole text.
    const char* texto_ = "";
    const char* rotulo_ = nullptr;
    mutable std::unique_ptr<std::string> escrita_;
};

}  // namespace cotejo
