// A reader of the flat JSON objects that `revisar --formato json` prints:
// strings, integers, true, false, null and arrays of strings.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace cotejo::teste {

// tipo says which field holds the value; the others keep their defaults, so null and false differ
// by tipo alone.
struct ValorJson {
    enum Tipo { Texto, Numero, Logico, Nulo, Lista } tipo = Nulo;
    std::string texto;
    long long numero = 0;
    bool logico = false;
    std::vector<std::string> lista;
};

using ObjetoJson = std::map<std::string, ValorJson>;

// Reads forward with p_, looking at the next character to choose a branch. Spaces are not skipped,
// so {"a": 1} fails at the space. A reader serves one object: after a success p_ stands at the
// end.
class LeJson {
public:
    explicit LeJson(const std::string& s) : s_(s) {}

    // False, with p_ at the fault, when the line is not one such object.
    bool Objeto(ObjetoJson* o) {
        if (!Come('{')) return false;
        // The empty object has to be taken before the loop, which expects a key.
        if (Come('}')) return Fim();
        do {
            std::string chave;
            ValorJson v;
            // A repeated key fails, and its first value stays in o.
            if (!Texto(&chave) || !Come(':') || !Valor(&v) || o->count(chave)) return false;
            (*o)[chave] = v;
        } while (Come(','));
        return Come('}') && Fim();
    }

private:
    bool Fim() const { return p_ == s_.size(); }
    bool Come(char c) {
        if (p_ < s_.size() && s_[p_] == c) return ++p_, true;
        return false;
    }
    bool Palavra(const char* w) {
        std::string x(w);
        // On a mismatch p_ stays put, so Valor can try the next word.
        if (s_.compare(p_, x.size(), x) != 0) return false;
        p_ += x.size();
        return true;
    }
    bool Texto(std::string* t) {
        if (!Come('"')) return false;
        while (p_ < s_.size() && s_[p_] != '"') {
            // Unsigned, so that the bytes of accented letters, 0x80 and up, are not taken for
            // control characters.
            unsigned char c = static_cast<unsigned char>(s_[p_++]);
            if (c < 0x20) return false;
            if (c != '\\') {
                t->push_back(static_cast<char>(c));
                continue;
            }
            if (p_ >= s_.size()) return false;
            char e = s_[p_++];
            if (e == '"' || e == '\\' || e == '/') {
                t->push_back(e);
            } else if (e == 'u' && p_ + 4 <= s_.size()) {
                unsigned v = std::stoul(s_.substr(p_, 4), nullptr, 16);
                p_ += 4;
                if (v >= 0x80) return false;  // the command escapes control characters only
                t->push_back(static_cast<char>(v));
            } else {
                return false;
            }
        }
        return Come('"');
    }
    bool Valor(ValorJson* v) {
        if (p_ >= s_.size()) return false;
        char c = s_[p_];
        if (c == '"') return v->tipo = ValorJson::Texto, Texto(&v->texto);
        if (Palavra("true")) return v->tipo = ValorJson::Logico, v->logico = true, true;
        // logico keeps its default false here, so v has to be a fresh value.
        if (Palavra("false")) return v->tipo = ValorJson::Logico, true;
        if (Palavra("null")) return v->tipo = ValorJson::Nulo, true;
        if (c == '[') {
            ++p_;
            v->tipo = ValorJson::Lista;
            if (Come(']')) return true;
            do {
                std::string t;
                if (!Texto(&t)) return false;
                v->lista.push_back(t);
            } while (Come(','));
            return Come(']');
        }
        // Integers only: in 1.5 this takes the 1, and the caller then fails at the point.
        size_t inicio = p_;
        Come('-');
        while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
        if (p_ == inicio) return false;
        v->tipo = ValorJson::Numero;
        v->numero = std::stoll(s_.substr(inicio, p_ - inicio));
        return true;
    }

    // A reference: the string has to outlive the reader, so a temporary will not do.
    const std::string& s_;
    size_t p_ = 0;
};

}  // namespace cotejo::teste
