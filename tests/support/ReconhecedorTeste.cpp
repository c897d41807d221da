/*
 * Plays the recogniser for engine tests from tables filled by the test: a match looks up what the
 * item accepts, checks the features asked for, fills the node and advances the position. Revisao
 * ties such a recogniser to a review and a trace file of its own. Failed calls leave the position
 * where it was, so the engine can try something else.
 */
#include "ReconhecedorTeste.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "items/ArquivoTraco.h"

namespace cotejo::teste {

// The call is counted before the check: with a limit of 5, the sixth throws.
void ReconhecedorTeste::Conta(int chave) {
    ++chamadas_[chave];
    if (++total_ > limite && limite > 0) throw LimiteChamadas{};
}

// An entry for the item hides the one for its type, even when its list is empty. The end item, at
// NumItens, matches nothing.
const std::vector<Alternativa>* ReconhecedorTeste::Alternativas(int i, int chave) const {
    if (i < 0 || i >= t_->NumItens) return nullptr;
    auto it = aceita_.find({i, chave});
    if (it != aceita_.end()) return &it->second;
    auto jt = porTipo_.find({t_->Itens[i]->TipoItem, chave});
    return jt == porTipo_.end() ? nullptr : &jt->second;
}

int ReconhecedorTeste::Uma(CatTerminal* f, int* pos, const Alternativa* a, uint32_t g, uint32_t n, uint32_t p,
                           bool verbo, const std::string& desc) {
    if (*pos < 0 || *pos >= t_->NumItens) return 0;
    f->InicioCasamento = *pos;
    // A node not yet at rule 1 is set to it and fails once; the match is tested on a later call.
    if (f->RegraAtual != 1) {
        f->RegraAtual = 1;
        return 0;
    }
    if (!a || !a->casa || *pos + a->itens > t_->NumItens) return 0;
    // 0 agrees with anything on either side: asking 1 of an alternative with 0 passes, 1 against 2
    // fails.
    if ((g && a->genero && g != a->genero) || (n && a->numero && n != a->numero) ||
        (p && a->pessoa && p != a->pessoa))
        return 0;
    if (verbo) {
        const bool naoFinita = a->forma >= 12 && a->forma <= 15;
        // FormaVerbal is request and answer in one. kFormaNaoFinita admits forms 12 to 15, 0
        // admits any, another value must be equal; the form found then replaces it.
        if (f->FormaVerbal == kFormaNaoFinita ? !naoFinita : f->FormaVerbal && a->forma != f->FormaVerbal) return 0;
        f->FormaVerbal = a->forma;
    }
    f->Genero = g ? g : a->genero;
    f->Numero = n ? n : a->numero;
    f->Pessoa = p ? p : a->pessoa;
    f->Descricao = "nucleo #" + std::string(t_->Itens[*pos]->Texto) + "# " + desc;
    f->Casado = 1;
    *pos += a->itens;
    return 1;
}

// Tries alternatives from the node's counter for j, which is 1-based. A failure moves it on; a
// match leaves it at k and records the node as the last leaf. Outside 1 to 8 it goes back to 1 and
// the call fails.
int ReconhecedorTeste::Terminal(CatTerminal* f, int j, int* pos, uint32_t g, uint32_t n, uint32_t p,
                                const char* desc) {
    Conta(j);
    const bool verbo = j >= T_VERBO_VI && j <= T_VERBO_VTI;
    const int inicio = *pos;
    for (;;) {
        *pos = inicio;
        const int k = f->ContadorAlternativa[j];
        if (k < 1 || k > kAlternativas) {
            f->ContadorAlternativa[j] = 1;
            return 0;
        }
        const std::vector<Alternativa>* alts = Alternativas(*pos, j);
        const Alternativa* a = alts && k <= static_cast<int>(alts->size()) ? &(*alts)[k - 1] : nullptr;
        if (Uma(f, pos, a, g, n, p, verbo, desc)) {
            f->Dono->Busca->UltimoNoCasado = f;
            return 1;
        }
        f->ContadorAlternativa[j] = static_cast<uint8_t>(k + 1);
    }
}

// Has no counter and asks for no features: just the first alternative is tried.
int ReconhecedorTeste::Direto(CatTerminal* f, int chave, int* pos, const char* desc) {
    Conta(chave);
    const std::vector<Alternativa>* alts = Alternativas(*pos, chave);
    return Uma(f, pos, alts && !alts->empty() ? &(*alts)[0] : nullptr, 0, 0, 0, false, desc);
}

int ReconhecedorTeste::ReconheceLista(CatTerminal* f, int* pos, const char* lista, uint32_t g, uint32_t n,
                                      uint32_t p) {
    Conta(K_LISTA);
    const int i = *pos;
    if (i < 0 || i >= t_->NumItens) return 0;
    f->InicioCasamento = i;
    if (f->RegraAtual != 1) {
        f->RegraAtual = 1;
        return 0;
    }
    if (t_->Itens[i]->TipoItem != ITEM_PALAVRA) return 0;
    const std::string l = lista;
    // List words stand between plus signs, so a fragment cannot match. For the items "a" and
    // "fim", "+a+" is sought first, then "+a_fim+", which takes two items.
    const std::string chave = "+" + std::string(t_->Itens[i]->Texto);
    int itens = 0;
    std::string desc;
    if (l.find(chave + "+") != std::string::npos) {
        itens = 1;
        desc = t_->Itens[i]->Texto;
    } else if (i + 1 < t_->NumItens) {
        std::string dupla = chave + "_" + t_->Itens[i + 1]->Texto + "+";
        if (l.find(dupla) != std::string::npos) {
            itens = 2;
            desc = dupla;
        }
    }
    if (!itens) return 0;
    Alternativa a;
    auto it = tracos_.find(i);
    if (it != tracos_.end()) a = it->second;
    f->Genero = g ? g : a.genero;
    f->Numero = n ? n : a.numero;
    f->Pessoa = p ? p : a.pessoa;
    f->Descricao = "nucleo #" + desc + "# lista";
    f->Casado = 1;
    *pos += itens;
    return 1;
}

// The lemma is not compared; the test's table decides the match.
int ReconhecedorTeste::ReconheceCanonica(CatTerminal* f, int* pos, const char* lema, uint32_t, uint32_t, uint32_t) {
    return Direto(f, K_CANONICA, pos, lema ? "canonica" : "");
}

Revisao::Revisao(const std::string& texto) {
    char modelo[] = "/tmp/cotejo-parser-XXXXXX";
    int fd = mkstemp(modelo);
    if (fd >= 0) close(fd);
    caminho = modelo;
    // Set before the review is built, so that anything traced during its construction goes to this
    // file.
    DefineCaminhoTraco(caminho.c_str());
    t = new AnaliseTexto(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
    rec = std::make_unique<ReconhecedorTeste>(t);
    t->Busca->Limites.reconhecedor = rec.get();
}

Revisao::~Revisao() {
    // The review goes first, while the recogniser it points to still exists: rec is destroyed
    // after this body.
    delete t;
    DefineCaminhoTraco(nullptr);
    std::remove(caminho.c_str());
}

std::string Revisao::Traco() const {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Opening with trunc empties the file, and the temporary closes it at once.
void Revisao::LimpaTraco() const { std::ofstream(caminho, std::ios::binary | std::ios::trunc); }

}  // namespace cotejo::teste
