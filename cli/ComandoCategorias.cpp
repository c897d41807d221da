// cotejo categorias [--lexico PATH] PALAVRA...: the readings of each word.
#include <iostream>
#include <string>
#include <vector>

#include "cotejo.h"
#include "Comandos.h"
#include "Subcomandos.h"
#include "Conversao.h"
#include "PalavraDada.h"
#include "Sessao.h"

namespace {

// Indexed by Descritor::Categoria, so the order must follow the VOR_CAT values. Both acronym
// categories print as "Sig".
const char* const kNomesCategorias[VOR_NUM_CATEGORIAS] = {
    "Ind", "Abrev", "Adj", "Sub", "Nom", "Ver", "Adv", "Art", "Con", "Int", "Num", "Pre", "Pro", "Sig", "Sig", "Ctr", "Enc", "Mes"};

// Zero means there is nothing to tell and gives an empty string: grau 2 gives " grau=2", grau 0
// gives "". The leading space lets callers join fields without separators.
std::string Campo(const char* nome, uint32_t valor) {
    return valor ? std::string(" ") + nome + "=" + std::to_string(valor) : std::string();
}

// Stops at the first zero or after n values: 3, 7, 0, 5 under "tipos" gives " tipos=3,7". A full
// array needs no closing zero.
std::string Lista(const char* nome, const uint32_t* valores, int n) {
    std::string s;
    for (int i = 0; i < n && valores[i]; ++i) s += (s.empty() ? "" : ",") + std::to_string(valores[i]);
    return s.empty() ? s : std::string(" ") + nome + "=" + s;
}

// A null list gives an empty string, so callers pass the pointer unchecked.
std::string Preposicoes(const NoTexto* n) {
    std::string s;
    for (; n; n = n->Proximo) s += (s.empty() ? "" : ",") + ParaUtf8(n->Texto);
    return s.empty() ? s : " preposicoes=" + s;
}

// The cast is unchecked: the category alone tells which record Atributos points to, so T must
// match d->Categoria.
template <class T>
const T* Registro(const Descritor* d) {
    return static_cast<const T*>(d->Atributos);
}

// The fields after a reading's lemma. Composite categories fall to the default, since Imprime
// prints their components as readings of their own.
std::string Atributos(const Descritor* d) {
    if (!d->Atributos) return "";
    switch (d->Categoria) {
    case VOR_CAT_ABREV: {
        auto* r = Registro<AtributosAbrev>(d);
        std::string s = Campo("genero", r->Genero) + Campo("numero", r->Numero);
        // A null expansion and an empty one both leave the field out.
        if (r->Expansao && *r->Expansao) s += " expansao=" + ParaUtf8(r->Expansao);
        return s;
    }
    case VOR_CAT_ADJ: {
        auto* r = Registro<AtributosAdj>(d);
        return Campo("genero", r->Genero) + Campo("numero", r->Numero) + Campo("grau", r->Grau) +
               Preposicoes(r->Preposicoes);
    }
    case VOR_CAT_SUB: {
        auto* r = Registro<AtributosSub>(d);
        return Campo("genero", r->Genero) + Campo("numero", r->Numero) + Campo("grau", r->Grau) +
               Preposicoes(r->Preposicoes);
    }
    case VOR_CAT_NOM: {
        auto* r = Registro<AtributosNom>(d);
        return Campo("genero", r->Genero) + Campo("numero", r->Numero) + Campo("grau", r->Grau);
    }
    case VOR_CAT_VER: {
        auto* r = Registro<AtributosVer>(d);
        // Lista reads uint32_t values, so the codes are copied one by one, converted whatever
        // their width in the record.
        uint32_t tipos[7];
        for (int i = 0; i < 7; ++i) tipos[i] = r->TiposVerbo[i];
        return Campo("tempo", r->TempoForma) + Campo("pessoa", r->Pessoa) + Campo("numero", r->Numero) +
               Campo("genero", r->Genero) + Lista("tipos", tipos, 7) + Preposicoes(r->Preposicoes);
    }
    case VOR_CAT_ADV: {
        auto* r = Registro<AtributosAdv>(d);
        uint32_t codigos[5];
        for (int i = 0; i < 5; ++i) codigos[i] = r->CodigosAdverbio[i];
        return Campo("grau", r->Grau) + Lista("codigos", codigos, 5);
    }
    case VOR_CAT_ART: {
        auto* r = Registro<AtributosArt>(d);
        return Campo("genero", r->Genero) + Campo("numero", r->Numero) + Campo("tipo", r->TipoArtigo);
    }
    case VOR_CAT_CON: {
        auto* r = Registro<AtributosCon>(d);
        uint32_t codigos[10];
        for (int i = 0; i < 10; ++i) codigos[i] = r->CodigosConjuncao[i];
        return Lista("codigos", codigos, 10);
    }
    case VOR_CAT_NUM: {
        auto* r = Registro<AtributosNum>(d);
        return Campo("genero", r->Genero) + Campo("numero", r->Numero) + Campo("tipo", r->TipoNumeral);
    }
    case VOR_CAT_PRO: {
        auto* r = Registro<AtributosPro>(d);
        uint32_t codigos[5];
        for (int i = 0; i < 5; ++i) codigos[i] = r->CodigosPronome[i];
        return Campo("genero", r->Genero) + Campo("numero", r->Numero) + Campo("pessoa", r->Pessoa) +
               Campo("numeropessoa", r->NumeroPessoa) + Lista("codigos", codigos, 5);
    }
    case VOR_CAT_SIG: {
        auto* r = Registro<AtributosSig>(d);
        return Campo("genero", r->Genero) + Campo("numero", r->Numero);
    }
    default:
        return "";
    }
}

// Prints a chain of readings, one a line, and calls itself for the components of a composite one.
// The margin also tells the depth: two blanks at the top, six for components. Only a margin longer
// than two lets forma= appear, and then only when the form differs from the lemma.
void Imprime(const Descritor* d, const std::string& margem) {
    for (; d; d = d->Proximo) {
        // The casts to int make the fields print as numbers even if their type is a character one.
        // A category past the table prints "?" instead of reading beyond it.
        std::cout << margem << int(d->Ordem) << " "
                  << (d->Categoria < VOR_NUM_CATEGORIAS ? kNomesCategorias[d->Categoria] : "?") << " " << ParaUtf8(d->Lema)
                  << (margem.size() > 2 && d->Forma && std::string(d->Forma) != d->Lema ? " forma=" + ParaUtf8(d->Forma) : "")
                  << Atributos(d) << Campo("codigo", d->Codigo);
        // One nonzero value is enough to print both, so each keeps its position: 0 and 3 give "
        // valores=0,3".
        if (d->Valor1 || d->Valor2) std::cout << " valores=" << int(d->Valor1) << "," << int(d->Valor2);
        std::cout << "\n";
        // The range test needs the composite categories to stay consecutive, from VOR_CAT_CTR to
        // VOR_CAT_MES.
        if (d->Categoria >= VOR_CAT_CTR && d->Categoria <= VOR_CAT_MES && d->Atributos)
            Imprime(Registro<AtributosComposto>(d)->Componentes, margem + "    ");
    }
}

}  // namespace

// Converts all the words before opening the session, so one refused word ends the command before
// any reading is printed. A word without readings is an answer, not a failure: the command still
// returns 0.
int ComandoCategorias(const Opcoes& op) {
    if (op.argumentos.empty()) return FalhaDeUso("categorias");
    std::vector<std::string> palavras;
    for (const std::string& palavra : op.argumentos) {
        std::string cp;
        const std::string recusa = RecusaPalavra(palavra, &cp);
        if (!recusa.empty()) return Falha(recusa);
        palavras.push_back(cp);
    }
    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    for (size_t i = 0; i < palavras.size(); ++i) {
        // Both vectors share the index: the argument is printed as the user gave it, while its
        // converted form is what the library looks up.
        const std::string& palavra = op.argumentos[i];
        const std::string& cp = palavras[i];
        ListaDescr* leituras = VorMostraCategoria(cp.c_str());
        if (!leituras) {
            std::cout << palavra << ": sem leituras\n";
            continue;
        }
        std::cout << palavra << "\n";
        Imprime(leituras, "  ");
        // The list is released only after Imprime has followed its pointers to lemmas, forms and
        // components; nothing printed is kept.
        VorLiberaCategoria(leituras);
    }
    return 0;
}
