// Parse runs on texts whose words the test recogniser stands for: plain
// sentences of 6 to 39 items, and comma-separated lists of words that every
// word class accepts. Reports the matching steps, the parses, the nodes and
// memo entries made, and the peak of heap bytes during the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "PicoMemoria.h"
#include "grammar/Categorias.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "items/ArquivoTraco.h"
#include "support/ReconhecedorTeste.h"

namespace cotejo {
namespace {

using teste::Alternativa;
using teste::ReconhecedorTeste;

enum Papel { ARTIGO, NOME, VERBO, PREPOSICAO };

struct Texto {
    std::string texto;
    std::vector<Papel> papeis;
};

// "o gato come o peixe" and then "de o peixe" until the sentence has n items.
Texto Frase(int itens) {
    Texto t;
    const Papel base[] = {ARTIGO, NOME, VERBO, ARTIGO, NOME};
    const char* palavras[] = {"o", "gato", "come", "o", "peixe"};
    for (int i = 0; i < 5; ++i) {
        t.papeis.push_back(base[i]);
        t.texto += std::string(i ? " " : "") + palavras[i];
    }
    while (static_cast<int>(t.papeis.size()) + 1 + 3 <= itens) {
        t.papeis.insert(t.papeis.end(), {PREPOSICAO, ARTIGO, NOME});
        t.texto += " de o peixe";
    }
    t.texto += ".";
    return t;
}

void Papeis(ReconhecedorTeste& rec, const std::vector<Papel>& papeis) {
    for (size_t i = 0; i < papeis.size(); ++i) {
        const int k = static_cast<int>(i);
        switch (papeis[i]) {
            case ARTIGO: rec.Aceita(k, T_NUCLEO_ART, {{1, 1, 3}}); break;
            case NOME: rec.Aceita(k, T_NUCLEO_SUBST, {{1, 1, 3}}); break;
            case VERBO: rec.Aceita(k, T_VERBO_VTD, {{0, 1, 3}}); break;
            case PREPOSICAO:
                rec.Aceita(k, teste::K_PREPOSICAO);
                rec.Aceita(k, T_PAADV);
                break;
        }
    }
}

// Every word class at once: as many alternatives as the matchers have for
// a word with all class bits.
// With one alternative per matcher, each class is taken once.
void TodasAsClasses(ReconhecedorTeste& rec, bool umaPorElemento) {
    const uint8_t g = ITEM_PALAVRA;
    const size_t adj = umaPorElemento ? 1 : 7, subst = umaPorElemento ? 1 : 7, pron = umaPorElemento ? 1 : 3;
    rec.AceitaTipo(g, T_NUCLEO_ART);
    rec.AceitaTipo(g, T_NUCLEO_ADJ, std::vector<Alternativa>(adj));
    rec.AceitaTipo(g, T_NUCLEO_ADV);
    rec.AceitaTipo(g, T_NUCLEO_SUBST, std::vector<Alternativa>(subst));
    rec.AceitaTipo(g, T_PRON_SUBST, std::vector<Alternativa>(pron));
    rec.AceitaTipo(g, T_PAADV);
    rec.AceitaTipo(g, teste::K_PREPOSICAO);
    rec.AceitaTipo(g, teste::K_PRONOME_RELATIVO);
    Alternativa falha;
    falha.casa = false;
    rec.AceitaTipo(ITEM_VIRGULA, T_COORDENADOR, {falha, falha, {}});
    rec.AceitaTipo(ITEM_VIRGULA, teste::K_VIRGULA);
}

void Delimitador(ReconhecedorTeste& rec) {
    Alternativa falha;
    falha.casa = false;
    rec.AceitaTipo(ITEM_PONTO, T_DELIMITADOR, {falha, falha, falha, falha, {}});
}

// About ten seconds of search; larger runs are reported as skipped.
constexpr long kLimiteChamadas = 15000000;

// Per family, the smallest size that ran out of budget: larger ones would too.
std::map<std::string, int64_t> g_excedeu;

template <typename Prepara>
void Mede(benchmark::State& state, const std::string& familia, const std::string& texto, Prepara prepara) {
    const std::string mensagem = "search larger than the benchmark's budget of leaf calls";
    auto it = g_excedeu.find(familia);
    if (it != g_excedeu.end() && state.range(0) > it->second) {
        state.SkipWithError(mensagem.c_str());
        for (auto _ : state) {
        }
        return;
    }
    DefineCaminhoTraco(nullptr);
    (void)Classe(1);
    uint64_t passos = 0, chamadas = 0;
    size_t pico = 0, nos = 0, memo = 0;
    int casamentos = 0, itens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AnaliseTexto* t = new AnaliseTexto(VerificadorGlobal, texto.c_str(), static_cast<uint32_t>(texto.size()), 0, 0);
        ReconhecedorTeste rec(t);
        prepara(rec);
        t->Busca->Limites.reconhecedor = &rec;
        const int objetos = t->ContadorElementos;
        const size_t base = g_atual.load();
        g_pico = base;
        state.ResumeTiming();

        bool desistiu = false;
        rec.limite = kLimiteChamadas;
        try {
            casamentos = t->Analisa(0);
        } catch (const ReconhecedorTeste::LimiteChamadas&) {
            desistiu = true;
        }

        state.PauseTiming();
        passos = t->Busca->Passos;
        chamadas = static_cast<uint64_t>(rec.TotalChamadas());
        pico = g_pico.load() - base;
        nos = static_cast<size_t>(t->ContadorElementos - objetos);
        memo = 0;
        for (int i = 0; i <= t->NumItens; ++i) memo += t->Itens[i]->Memo.Entradas();
        itens = t->NumItens;
        delete t;
        state.ResumeTiming();
        if (desistiu) {
            g_excedeu[familia] = state.range(0);
            state.SkipWithError(mensagem.c_str());
            break;
        }
    }
    state.counters["itens"] = itens;
    state.counters["casamentos"] = casamentos;
    state.counters["passos"] = static_cast<double>(passos);
    state.counters["folhas"] = static_cast<double>(chamadas);
    state.counters["nos"] = static_cast<double>(nos);
    state.counters["memo"] = static_cast<double>(memo);
    state.counters["pico_bytes"] = static_cast<double>(pico);
}

void BM_Frase(benchmark::State& state) {
    const Texto f = Frase(static_cast<int>(state.range(0)));
    Mede(state, "frase", f.texto, [&](ReconhecedorTeste& rec) {
        Papeis(rec, f.papeis);
        Delimitador(rec);
    });
}
BENCHMARK(BM_Frase)->DenseRange(6, 39, 3)->Unit(benchmark::kMillisecond);

// "ele, ele, ... e ele tarfam.": a compound subject of n pronouns.
void BM_SujeitoComposto(benchmark::State& state) {
    const int membros = static_cast<int>(state.range(0));
    std::string texto = "ele";
    for (int i = 1; i < membros; ++i) texto += i + 1 == membros ? " e ele" : ", ele";
    texto += " tarfam.";
    Mede(state, "composto", texto, [&](ReconhecedorTeste& rec) {
        Alternativa falha;
        falha.casa = false;
        rec.AceitaTipo(ITEM_VIRGULA, T_COORDENADOR, {falha, falha, {}});
        const int e = 2 * membros - 3;
        if (membros > 1) {
            rec.Aceita(e, T_COORDENADOR, {falha, {}});
            rec.Coordenativa(e, 1);
        }
        for (int i = 0; i < membros; ++i) rec.Tracos(2 * i, 1, 1, 3);
        rec.Aceita(2 * membros - 1, T_VERBO_VI, {{0, membros > 1 ? 2u : 1u, 3}});
        Delimitador(rec);
    });
}
BENCHMARK(BM_SujeitoComposto)->DenseRange(2, 20, 2)->Unit(benchmark::kMillisecond);

void BM_Lista(benchmark::State& state) {
    std::string texto = "a";
    for (int i = 1; i < state.range(0); ++i) texto += ", a";
    texto += ".";
    const bool uma = state.range(1) != 0;
    Mede(state, uma ? "lista1" : "lista", texto, [uma](ReconhecedorTeste& rec) {
        TodasAsClasses(rec, uma);
        Delimitador(rec);
    });
}
BENCHMARK(BM_Lista)->ArgsProduct({benchmark::CreateDenseRange(1, 12, 1), {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cotejo

BENCHMARK_MAIN();
