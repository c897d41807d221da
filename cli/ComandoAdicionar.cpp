// cotejo adicionar [--fatia N] [--numero N] [--lexico PATH] ARQUIVO PALAVRA...: adds the
// words to a user-dictionary file (created when missing) and saves it.
#include <cstring>
#include <iostream>

#include "Comandos.h"
#include "Subcomandos.h"
#include "Conversao.h"
#include "PalavraDada.h"
#include "Razoes.h"
#include "Sessao.h"
#include "TravaLista.h"

namespace {

// The letters of a word that the library keeps.
constexpr size_t kLetrasDeUmaPalavra = 35;

}  // namespace

int ComandoAdicionar(const Opcoes& op) {
    if (op.argumentos.size() < 2) return FalhaDeUso("adicionar");
    const std::string arquivo = op.argumentos[0];
    std::string arquivoCp;
    if (!ParaWindows1252(arquivo, &arquivoCp)) return Falha("caminho inválido: " + arquivo);
    std::vector<std::string> palavras;
    for (size_t i = 1; i < op.argumentos.size(); ++i) {
        std::string cp;
        const std::string recusa = RecusaPalavra(op.argumentos[i], &cp);
        if (!recusa.empty()) return Falha(recusa);
        // The library refuses it too; said here, with its length, before the list is touched.
        if (cp.size() > kLetrasDeUmaPalavra)
            return Falha("a palavra " + op.argumentos[i] + " tem " + std::to_string(cp.size()) +
                         " letras, e uma palavra de dicionário tem no máximo " + std::to_string(kLetrasDeUmaPalavra));
        palavras.push_back(cp);
    }
    if (!RecusaSeNaoComum(arquivo, "o dicionário")) return 2;
    // Held until the list is saved: another command adding to it waits.
    TravaLista trava;
    if (!trava.Trava(arquivo)) return Falha(trava.Erro());
    Sessao sessao;
    if (!sessao.Inicia(op)) return 2;
    int r = VorAbrirDicUsu(arquivoCp.c_str(), op.fatia, op.numero);
    if (r != VOR_OK) {
        trava.DesfazCriacao();
        return Falha("o dicionário " + arquivo + " não abriu: " + RazaoLista(r));
    }
    for (const std::string& p : palavras) {
        r = VorAdicionarDicUsu(p.c_str(), op.fatia, op.numero);
        if (r == VOR_OK) continue;
        // All the words or none: the list is read again, so that the close
        // of slot 1, which saves a changed list, finds nothing to save.
        VorAbrirDicUsu(arquivoCp.c_str(), op.fatia, op.numero);
        trava.DesfazCriacao();
        return Falha("a palavra " + ParaUtf8(p) + " não foi aceita: " + RazaoLista(r));
    }
    r = VorSalvarDicUsu(arquivoCp.c_str(), op.fatia, op.numero);
    if (r != VOR_OK) return Falha("o dicionário " + arquivo + " não foi gravado: " + RazaoLista(r));
    std::cout << palavras.size() << (palavras.size() == 1 ? " palavra acrescentada a " : " palavras acrescentadas a ")
              << arquivo << "\n";
    return 0;
}
