// Web and e-mail addresses, host names and file names as single items.
#include <cstring>

#include "items/TextoItens.h"
#include "items/Item.h"
#include "items/Segmentador.h"
#include "base/Caracteres.h"

namespace cotejo {

namespace {

// Extends an item over a whole address or file name, copying source bytes into texto_ while
// Posicao advances. LeEndereco takes host, port and path in that order, then lets TestaExtensao
// try a file ending on the last path part. TestaExtensao also serves plain words followed by a
// point.
bool CarEndereco(unsigned char c) { return EhLetraAscii(c) || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

unsigned char MinusculaAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 0x20 : c; }

// Letters of each extension and the text the item gets for it.
const struct {
    const char* letras;
    const char* texto;
} kExtensoes[] = {
    {"asp", ".asp"}, {"bmp", ".bmp"}, {"com", ".com"}, {"dat", ".dat"}, {"dbs", ".dbs"}, {"dll", ".dll"},
    {"doc", ".dot"}, {"dot", ".dot"}, {"edu", ".edu"}, {"exe", ".exe"}, {"gif", ".gif"}, {"hlp", ".hlp"},
    {"html", ".html"}, {"htm", ".htm"}, {"jpg", ".jpg"}, {"org", ".org"}, {"pas", ".pas"}, {"pdf", ".pdf"},
    {"png", ".png"}, {"prn", ".prn"}, {"ps", ".ps"}, {"rtf", ".rtf"}, {"tif", ".tif"}, {"txt", ".txt"},
    {"zip", ".zip"},
};

}  // namespace

// Posicao must stand on a byte the caller has already accepted, since the loop copies it untested.
// On false nothing has been consumed.
bool Segmentador::LeEndereco() {
    Item* it = Atual();
    if (!CarEndereco(Car(Posicao + 1))) return false;
    do {
        texto_.push_back(static_cast<char>(Car(Posicao++)));
        while (CarEndereco(Car(Posicao))) texto_.push_back(static_cast<char>(Car(Posicao++)));
    } while (Car(Posicao) == '.');
    // Only ports that begin with 8 are taken.
    if (Car(Posicao) == ':' && Car(Posicao + 1) == '8') {
        texto_.push_back(':');
        ++Posicao;
        while (Car(Posicao) >= '0' && Car(Posicao) <= '9') texto_.push_back(static_cast<char>(Car(Posicao++)));
    }
    if (Car(Posicao) == '/') {
        // Before "~" the slash is copied here, so that the loop's untested first copy takes the
        // "~" itself.
        if (Car(Posicao + 1) == '~') texto_.push_back(static_cast<char>(Car(Posicao++)));
        do {
            texto_.push_back(static_cast<char>(Car(Posicao++)));
            while (CarEndereco(Car(Posicao))) texto_.push_back(static_cast<char>(Car(Posicao++)));
        } while (Car(Posicao) == '/');
        it->Comprimento = static_cast<uint32_t>(texto_.size());
        TestaExtensao();
    }
    // Set after TestaExtensao, which leaves ITEM_ARQUIVO: an address ending in a file name stays
    // an address.
    it->TipoItem = ITEM_ENDERECO;
    it->Comprimento = static_cast<uint32_t>(texto_.size());
    return true;
}

bool Segmentador::TestaExtensao() {
    if (Car(Posicao) != '.') return false;
    for (const auto& e : kExtensoes) {
        std::size_t n = std::strlen(e.letras);
        std::size_t i = 0;
        while (i < n && MinusculaAscii(Car(Posicao + 1 + i)) == static_cast<unsigned char>(e.letras[i])) ++i;
        // A letter right after the extension rejects it, so ".com" does not match inside ".comum".
        if (i < n || EhLetra(Car(Posicao + 1 + n))) continue;
        Item* it = Atual();
        Posicao += static_cast<uint32_t>(n + 1);
        it->Comprimento += static_cast<uint32_t>(n + 1);
        texto_ += e.texto;
        it->TipoItem = ITEM_ARQUIVO;
        return true;
    }
    return false;
}

}  // namespace cotejo
