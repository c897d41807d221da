/*
 * Puts hand-made readings on the items of a real AnaliseTexto and runs the dispatch over them.
 * CriaLeitura turns one L into a Descritor with the attribute record of its category, CriaLista
 * chains several, Le swaps them onto an item, and Desambigua or Dispara then analyses again.
 * Hand-made lists come from malloc and calloc and go back through LiberaLista, while the
 * tokenizer's own go through LiberaCategoria. The set aMao_ records which items hold hand-made
 * lists, so that each list meets the right one.
 */
#include "Montagem.h"

#include <cstdlib>
#include <cstring>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {

namespace {

char* Copia(const std::string& s) {
    char* c = static_cast<char*>(std::malloc(s.size() + 1));
    std::memcpy(c, s.c_str(), s.size() + 1);
    return c;
}

// A field the test left out reads as 0, so a reading such as {Sub} is valid with no fields at all.
uint32_t Campo(const std::vector<uint32_t>& v, size_t k) { return k < v.size() ? v[k] : 0; }

NoTexto* Textos(const std::vector<std::string>& ts) {
    NoTexto* lista = nullptr;
    // Walking backwards and putting each node in front keeps the list in the order of ts; an empty
    // ts gives null.
    for (auto it = ts.rbegin(); it != ts.rend(); ++it) {
        auto* n = static_cast<NoTexto*>(std::calloc(1, sizeof(NoTexto)));
        n->Texto = Copia(*it);
        n->Proximo = lista;
        lista = n;
    }
    return lista;
}

void LiberaTextos(NoTexto* n) {
    while (n) {
        NoTexto* p = n->Proximo;
        std::free(n->Texto);
        std::free(n);
        n = p;
    }
}

template <typename T>
T* Novo() {
    // calloc leaves every field zero or null, and CriaLeitura relies on that for the fields it
    // does not set. No constructor runs, so T has to be a plain record.
    return static_cast<T*>(std::calloc(1, sizeof(T)));
}

}  // namespace

Descritor* CriaLeitura(const L& l, const char* forma) {
    auto* d = Novo<Descritor>();
    d->Forma = Copia(forma);
    // An empty lemma means that the word is its own lemma.
    d->Lema = Copia(l.lema.empty() ? std::string(forma) : l.lema);
    d->Categoria = l.categoria;
    d->Ordem = 1;
    // These two flags hold the character '0', not the value zero.
    d->Alternativas = '0';
    d->FormasProntas = '0';
    const auto& c = l.campos;
    // Atributos has no type of its own: Categoria tells which record it points to. LiberaLista
    // casts by the same value, so a category added here with owned memory needs its case there
    // too.
    switch (l.categoria) {
        case Abrev: { auto* a = Novo<AtributosAbrev>(); a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); d->Atributos = a; break; }
        case Adj: { auto* a = Novo<AtributosAdj>(); a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); a->Grau = Campo(c, 2); a->Preposicoes = Textos(l.preposicoes); d->Atributos = a; break; }
        case Sub: { auto* a = Novo<AtributosSub>(); a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); a->Grau = Campo(c, 2); a->Preposicoes = Textos(l.preposicoes); d->Atributos = a; break; }
        case Nom: { auto* a = Novo<AtributosNom>(); a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); a->Grau = Campo(c, 2); d->Atributos = a; break; }
        case Ver: {
            auto* a = Novo<AtributosVer>();
            a->TempoForma = Campo(c, 0); a->Pessoa = Campo(c, 1); a->Numero = Campo(c, 2); a->Genero = Campo(c, 3);
            // Fields 0 to 3 are the plain ones, so the seven verb types are read from fields 4 to
            // 10.
            for (size_t k = 0; k < 7; ++k) a->TiposVerbo[k] = Campo(c, 4 + k);
            a->Preposicoes = Textos(l.preposicoes);
            d->Atributos = a;
            break;
        }
        case Adv: { auto* a = Novo<AtributosAdv>(); a->Grau = Campo(c, 0); for (size_t k = 0; k < 5; ++k) a->CodigosAdverbio[k] = Campo(c, 1 + k); d->Atributos = a; break; }
        case Art: { auto* a = Novo<AtributosArt>(); a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); a->TipoArtigo = Campo(c, 2); d->Atributos = a; break; }
        case Con: { auto* a = Novo<AtributosCon>(); for (size_t k = 0; k < 10; ++k) a->CodigosConjuncao[k] = Campo(c, k); d->Atributos = a; break; }
        case Num: { auto* a = Novo<AtributosNum>(); a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); a->TipoNumeral = Campo(c, 2); d->Atributos = a; break; }
        case Pro: {
            auto* a = Novo<AtributosPro>();
            a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); a->Pessoa = Campo(c, 2); a->NumeroPessoa = Campo(c, 3);
            // After four plain fields, the five pronoun codes are read from fields 4 to 8.
            for (size_t k = 0; k < 5; ++k) a->CodigosPronome[k] = Campo(c, 4 + k);
            d->Atributos = a;
            break;
        }
        case Sig: { auto* a = Novo<AtributosSig>(); a->Genero = Campo(c, 0); a->Numero = Campo(c, 1); d->Atributos = a; break; }
        case Ctr: case Enc: case Mes: {
            auto* a = Novo<AtributosComposto>();
            // The components are built by the same functions, so a component may be a compound
            // itself. They start with an empty form, and the loop gives each a copy of its lemma
            // instead.
            a->Componentes = CriaLista(l.componentes, "");
            for (Descritor* x = a->Componentes; x; x = x->Proximo) {
                std::free(x->Forma);
                x->Forma = Copia(x->Lema);
            }
            d->Atributos = a;
            break;
        }
        // Other categories keep the null Atributos from calloc, which std::free accepts later.
        default: break;
    }
    return d;
}

ListaDescr* CriaLista(const std::vector<L>& ls, const char* forma) {
    ListaDescr* lista = nullptr;
    for (auto it = ls.rbegin(); it != ls.rend(); ++it) {
        Descritor* d = CriaLeitura(*it, forma);
        // Each new reading goes in front of those after it, so the list has the order of ls and
        // its first reading is ls[0].
        d->Proximo = lista;
        lista = d;
    }
    return lista;
}

void LiberaLista(ListaDescr* lista) {
    while (lista) {
        // The next node is read first, because this one is freed at the end of the pass.
        Descritor* p = lista->Proximo;
        switch (lista->Categoria) {
            case Abrev: if (lista->Atributos) std::free(static_cast<AtributosAbrev*>(lista->Atributos)->Expansao); break;
            // Adj, Sub, Ver and the three composed categories need a record behind Atributos here.
            // CriaLeitura gives them one.
            case Adj: LiberaTextos(static_cast<AtributosAdj*>(lista->Atributos)->Preposicoes); break;
            case Sub: LiberaTextos(static_cast<AtributosSub*>(lista->Atributos)->Preposicoes); break;
            case Ver: LiberaTextos(static_cast<AtributosVer*>(lista->Atributos)->Preposicoes); break;
            case Ctr: case Enc: case Mes:
                LiberaLista(static_cast<AtributosComposto*>(lista->Atributos)->Componentes);
                break;
            default: break;
        }
        std::free(lista->Atributos);
        std::free(lista->Forma);
        std::free(lista->Lema);
        std::free(lista);
        lista = p;
    }
}

Montagem::Montagem(const std::string& texto, const SugestoesHospede* sugestoes)
    : t_(new AnaliseTexto(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0, sugestoes)) {
    // An ASSERT cannot stand in a constructor, so a text that fails to load is reported and the
    // object is still made.
    EXPECT_EQ(t_->TemErro(), 0u);
}

// The review frees the readings the tokenizer made; the test frees its own.
Montagem::~Montagem() {
    for (int i : aMao_) {
        LiberaLista(I(i)->Leituras);
        // The member t_ is destroyed after this body runs. The null keeps it from freeing the same
        // readings again.
        I(i)->Leituras = nullptr;
    }
}

void Montagem::Le(int i, std::vector<L> leituras) {
    Item* item = I(i);
    // A second Le on the same item replaces a hand-made list, the first one the tokenizer's, and
    // the two are freed in different ways.
    if (aMao_.count(i))
        LiberaLista(item->Leituras);
    else
        VerificadorGlobal.LiberaCategoria(&item->Leituras);
    item->Leituras = CriaLista(leituras, item->Texto);
    aMao_.insert(i);
}

void Montagem::Desambigua() {
    // This goes up to NumItens inclusive: Itens has an entry past the last counted item, and it is
    // dispatched as well. The old objects are all gone before the first dispatch, so none of them
    // can pass for a new one in the second loop.
    for (int i = 0; i <= t_->NumItens; ++i) {
        delete I(i)->Analise;
        I(i)->Analise = nullptr;
        I(i)->MascaraClasses = 0;
        I(i)->MarcasVerbo = 0;
    }
    for (int i = 0; i <= t_->NumItens; ++i) {
        // The dispatch of an earlier item may already have given this one its object, as for the
        // members of a unit, and that object must stay.
        if (I(i)->Analise) continue;
        // The object is hung on the item before it runs, so code that reaches it through the item
        // finds it.
        I(i)->Analise = new AnalisePalavra(t_.get());
        I(i)->Analise->DesambiguaPalavra(i);
    }
}

AnalisePalavra* Montagem::Dispara(int i) {
    // A pointer taken earlier from A(i) is dead after this line; use the one returned.
    delete I(i)->Analise;
    I(i)->Analise = new AnalisePalavra(t_.get());
    I(i)->MascaraClasses = 0;
    I(i)->MarcasVerbo = 0;
    I(i)->Analise->DesambiguaPalavra(i);
    return I(i)->Analise;
}

// The ASSERT keeps the test body from running when the library does not start. The null means no
// list for suggestions.
void ComRevisao::SetUp() { ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0); }

}  // namespace cotejo::teste
