/*
 * Cuts a text by building a review on it, copies the resulting items or readings into plain
 * values, and compares them with tables. The copies are needed because the review is local to each
 * helper and its items are read through pointers.
 */
#include "support/Cortes.h"

#include <gtest/gtest.h>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"
#include "items/Item.h"

namespace cotejo {

// Lets a failed comparison print readable items. Types 33 to 126 also appear as a character, so
// 101 shows as 'e'; others show '?'.
std::ostream& operator<<(std::ostream& os, const Corte& c) {
    return os << "{" << c.tipo << " '" << (c.tipo < 127 && c.tipo > 32 ? char(c.tipo) : '?') << "', " << c.inicio
              << ", " << c.comprimento << ", \"" << c.texto << "\"}";
}

std::vector<Corte> Corta(const std::string& texto) {
    AnaliseTexto a(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    std::vector<Corte> r;
    EXPECT_EQ(a.TemErro(), 0u);
    if (a.TemErro()) return r;
    // NumItens is the index of the end item, hence <=.
    for (int i = 0; i <= a.NumItens; ++i) {
        const Item* it = a.Itens[i];
        r.push_back({it->TipoItem, it->Inicio, it->Comprimento, it->Texto});
    }
    return r;
}

std::vector<std::string> LeiturasItem(const std::string& texto, int i) {
    AnaliseTexto a(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    std::vector<std::string> r;
    // A failed review or an index out of range gives an empty list, without failing the test.
    if (a.TemErro() || i < 0 || i > a.NumItens) return r;
    for (const Descritor* d = a.Itens[i]->Leituras; d; d = d->Proximo) {
        std::string s = std::to_string(d->Categoria) + ":" + (d->Forma ? d->Forma : "");
        // Atributos is untyped; the cast applies to category 1 alone.
        if (d->Categoria == 1 && d->Atributos) {
            const auto* ab = static_cast<const AtributosAbrev*>(d->Atributos);
            s += " g" + std::to_string(ab->Genero) + " n" + std::to_string(ab->Numero);
        }
        r.push_back(s);
    }
    return r;
}

void ConfereCortes(const std::vector<CasoCorte>& casos) {
    for (const auto& c : casos) {
        std::string t = c.texto;
        auto esperado = c.itens;
        // For a text of two bytes the end item is {'e', 2, 1, "#"}.
        esperado.push_back({'e', static_cast<uint32_t>(t.size()), 1, "#"});
        EXPECT_EQ(Corta(t), esperado) << "text: " << t;
    }
}

}  // namespace cotejo
