// The library's codes and the system's errors as a writer reads them.
#include "Razoes.h"

#include <cerrno>

#include "cotejo.h"

namespace {

// Turns numeric failure codes into Portuguese phrases that the callers put inside their own
// messages. The library's two families of codes have a switch each, and ComCodigo puts the number
// after the phrase, so that code 5 with "falta memória" reads "falta memória (código 5)". System
// errors go through a third switch, which shows the number only when it has no phrase for it. The
// functions keep no state, and a code must go to the function for the call that returned it.
std::string ComCodigo(const char* razao, int codigo) { return std::string(razao) + " (código " + std::to_string(codigo) + ")"; }

}  // namespace

// Success has no phrase here, so the caller tests for VOR_OK first; a code without a case still
// comes out with its number.
std::string RazaoLista(int codigo) {
    switch (codigo) {
    case VOR_ERRO_ABERTURA:
        return ComCodigo("o arquivo não existe, não se pode abrir ou gravar, ou o caminho passa de 139 caracteres",
                         codigo);
    case VOR_ERRO_LEITURA:
        return ComCodigo("uma linha do arquivo não é uma palavra da lista (mais de 44 caracteres, palavra longa "
                         "demais ou caractere que não é letra)", codigo);
    case VOR_ERRO_ESCRITA: return ComCodigo("uma palavra não pôde ser gravada (disco cheio?)", codigo);
    case VOR_ERRO_CAMINHO: return ComCodigo("caminho vazio, ou o arquivo não pôde ser fechado (disco cheio?)", codigo);
    case VOR_ERRO_MEMORIA: return ComCodigo("falta memória", codigo);
    case VOR_ERRO_PALAVRA_LONGA: return ComCodigo("palavra longa demais", codigo);
    case VOR_ERRO_LETRA_INVALIDA: return ComCodigo("a palavra tem um caractere que não é letra", codigo);
    case VOR_ERRO_LISTA_CHEIA: return ComCodigo("a lista está cheia", codigo);
    case VOR_ERRO_SEM_LISTA:
        return ComCodigo("nenhuma lista carregada nesta fatia: o arquivo ficou como estava", codigo);
    case VOR_ERRO_INTERNO: return ComCodigo("erro interno da biblioteca, ou fatia ou número fora de 0 a 10", codigo);
    default: return ComCodigo("recusado pela biblioteca", codigo);
    }
}

// These codes come from opening a lexicon and are not interchangeable with those of RazaoLista,
// even where the phrase is the same, as for lack of memory.
std::string RazaoLexico(int codigo) {
    switch (codigo) {
    case VOR_DICBAS_ABERTURA:
        return ComCodigo("o arquivo não se abre (falta, não é um arquivo comum, ou o caminho passa de 139 caracteres)",
                         codigo);
    case VOR_DICBAS_CURTO: return ComCodigo("o arquivo está cortado: é menor do que o léxico diz", codigo);
    case VOR_DICBAS_EXCESSO: return ComCodigo("há dados depois do fim do léxico: não é um léxico inteiro", codigo);
    case VOR_DICBAS_MEMORIA: return ComCodigo("falta memória", codigo);
    case VOR_DICBAS_FORMATO: return ComCodigo("não é um léxico (as marcas do formato não conferem)", codigo);
    default: return ComCodigo("recusado pela biblioteca", codigo);
    }
}

// Takes the errno value as an argument rather than reading the global, so a caller can save it
// before a cleanup call such as close or rmdir changes it.
std::string RazaoSistema(int erro) {
    switch (erro) {
    case ENOENT: return "o arquivo ou a pasta não existe";
    case EACCES: return "sem permissão";
    case EPERM: return "operação não permitida";
    case EISDIR: return "é uma pasta";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case ENAMETOOLONG: return "caminho longo demais";
    case ELOOP: return "ligações simbólicas demais no caminho";
    case ENOSPC: return "o disco está cheio";
    case EDQUOT: return "a cota de disco acabou";
    case EFBIG: return "arquivo grande demais";
    case EROFS: return "o sistema de arquivos é só de leitura";
    case EIO: return "erro de entrada e saída do dispositivo";
    case ENOMEM: return "falta memória";
    // The limit of the process and that of the whole system share one phrase.
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case EPIPE: return "a saída foi fechada";
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so a case of its own would be a duplicate
    // and not compile.
    case EAGAIN: return "recurso ocupado por ora";
    case EBUSY: return "recurso ocupado";
    case EINTR: return "interrompido por um sinal";
    case EBADF: return "descritor de arquivo inválido";
    case EINVAL: return "argumento inválido";
    case ENXIO:
    case ENODEV: return "o dispositivo não existe";
    case ETXTBSY: return "o arquivo está em uso";
    case EEXIST: return "o arquivo já existe";
    case ENOSYS:
    // ENOTSUP equals EOPNOTSUPP on Linux, so this case covers both names.
    case EOPNOTSUPP: return "o sistema não dá esta operação";
    default: return "erro do sistema número " + std::to_string(erro);
    }
}
