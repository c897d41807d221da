// Reached by no export: kept as a designed part of the system; the tests call it.
// The message templates and the two explanation catalogues
// (Windows-1252 bytes).
#include "checker/sem_exportacao/Mensagens.h"

namespace cotejo {

// Holds the texts that the readers in Mensagens.h fetch by position, so an entry's place in its
// array is its identity. Inserting or removing one shifts every later index, and the kNum
// constants must change with the lists. The header must stay included: its extern declarations
// give these const arrays external linkage. Templates are copied with placeholders unfilled, so
// whoever fills one must match its argument count, order and types. Literals are split, as in
// "\xF5" "es", because a hex escape swallows following hex digits, letters a to f included.
const EntradaMensagem TabelaMensagens[] = {
    {"Mensagem errada", 1},
    {"Verifique se h\xE1 problemas com o adjetivo composto.", 2},
    {"\"%s\" pode ser considerado um caso de %s.", 3},
    {"As locu\xE7\xF5" "es prepositivas n\xE3o admitem elementos no plural.", 4},
    {"A Norma Culta n\xE3o recomenda a utiliza\xE7\xE3o do artigo antes dos pronomes de tratamento.", 5},
    {"Verifique o uso de clich\xEAs e chav\xF5" "es.", 6},
    {"Se \"%s\" %s se referindo a \"%s\", verifique a concord\xE2ncia de %s.", 7},
    {"Verifique a concord\xE2ncia entre \"%s\".", 8},
    {"A palavra \"%s\", neste caso, \xE9 invari\xE1vel.", 9},
    {"A palavra anterior a \"grama\" deve estar no masculino.", 10},
    {"Se \"%s\" estiver exprimindo qualidade de \"%s\", prefira o singular.", 11},
    {"VAZIO", 12},
    {"Se \"%s\" estiver se referindo a \"%s\", verifique a concord\xE2ncia.", 13},
    {"VAZIO", 14},
    {"VAZIO", 15},
    {"Se \"longe\" estiver se referindo a \"%s\", verifique a concord\xE2ncia.", 16},
    {"Se \"meia\" n\xE3o se refere \xE0 pe\xE7" "a de roupa ou n\xE3o tem o sentido de \"metade\", utilize \"meio\".", 17},
    {"Verifique a concord\xE2ncia de %s entre \"%s\" e \"%s\".", 18},
    {"Se o \"que\" estiver se referindo a \"%s\", verifique a concord\xE2ncia de %s entre \"%s\" e \"%s\".", 19},
    {"Verifique se h\xE1 problemas com a concord\xE2ncia.", 20},
    {"Se \"meia\" n\xE3o estiver se referindo \xE0 pe\xE7" "a de roupa ou n\xE3o tem o sentido de \"metade\", utilize \"meio\".", 21},
    {"Substitua \"%s\" por \"%s\".", 22},
    {"Troque \"%s\" por \"%s\".", 23},
    {"Troque \"%s\" por \"%s\", se tiver significado diferente de \"%s\".", 24},
    {"Troque a express\xE3o \"%s\" pela locu\xE7\xE3o conjuncional \"%s\".", 25},
    {"Troque a express\xE3o \"%s\" pelas locu\xE7\xF5" "es conjuncionais \"%s\".", 26},
    {"Neste caso, n\xE3o se usa a crase.", 27},
    {"Se \"%s\" estiver completando o sentido de \"%s\", n\xE3o use a crase.", 28},
    {"Se \"%s\" estiver completando o sentido de \"%s\", use a crase.", 29},
    {"Neste caso, deve-se usar a crase.", 30},
    {"Se \"terra\" estiver significando \"terra firme\" (por oposi\xE7\xE3o a \"mar\"), n\xE3o use a crase.", 31},
    {"Se \"casa\" estiver significando \"lar\", n\xE3o use a crase.", 32},
    {"Se \"\xE0 %s\" n\xE3o estiver significando \"\xE0 moda de %s\", n\xE3o use a crase.", 33},
    {"Se o nome \"%s\" n\xE3o admitir artigo, n\xE3o use a crase.", 34},
    {"Se \"%s\" estiver significando \"ir\", use a crase.", 35},
    {"Se \"assistir\" estiver sendo usado com o sentido de \"estar presente a\", use a crase.", 36},
    {"Se \"aspirar\" estiver sendo usado com o sentido de \"desejar\", use a crase.", 37},
    {"Se \"visar\" estiver sendo usado com o sentido de \"ter por objetivo\", use a crase.", 38},
    {"Se \"%s\" for a pessoa a quem se \"%s\", use a crase.", 39},
    {"Se \"caso\" n\xE3o for verbo, n\xE3o use a crase.", 40},
    {"Se \"%s\" for objeto indireto de \"%s\", use a crase.", 41},
    {"VAZIO", 42},
    {"Se \"%s\" estiver se referindo a \"%s\", verifique a concord\xE2ncia de %s.", 43},
    {"Quando o sujeito \xE9 \"quem\", usa-se, de prefer\xEAncia, o verbo na 3\xAA pessoa do singular.", 44},
    {"Neste caso, \xE9 prefer\xEDvel a concord\xE2ncia de \"%s\" com \"%s\".", 45},
    {"Neste caso, o verbo deve ficar no %s.", 46},
    {"Neste caso, o verbo deve concordar com o pronome que antecede a part\xED" "cula \"que\".", 47},
    {"Verifique se h\xE1 problemas com a concord\xE2ncia.", 48},
    {"Verifique o uso do \"se\".", 49},
    {"Coloque \"%s\" no %s.", 50},
    {"O sujeito do verbo \"%s\", neste caso, \xE9 \"%s\".", 51},
    {"Neste caso, o verbo deve ser usado no modo subjuntivo.", 52},
    {"O verbo \"%s\" deve ser usado na 3\xAA pessoa do singular.", 53},
    {"Neste caso, o verbo de liga\xE7\xE3o \"%s\" ap\xF3s o \"que\" deve concordar com \"%s\" em %s.", 54},
    {"Depois do verbo \"%s\", usa-se o verbo no infinitivo impessoal.", 55},
    {"Verifique o uso de estrangeirismo.", 56},
    {"Neste caso, o verbo \"%s\" deve ficar no singular.", 57},
    {"Substitua o verbo \"h\xE1\" pela preposi\xE7\xE3o \"a\".", 58},
    {"Substitua a preposi\xE7\xE3o \"a\" pelo verbo \"h\xE1\".", 59},
    {"Coloque o verbo \"haver\" no singular, se ele estiver sendo usado com o sentido de \"existir\".", 60},
    {"Com o verbo \"%s\", usa-se o partic\xEDpio na forma regular terminado em \"-ado\" ou \"-ido\".", 61},
    {"Com o verbo \"%s\", usa-se o partic\xEDpio na forma reduzida.", 62},
    {"\xC9 redundante usar \"%s\" ap\xF3s o verbo \"%s\".", 63},
    {"Neste caso, a \xFAltima palavra da express\xE3o deve estar no %s.", 64},
    {"Usa-se a express\xE3o \"%s\" ao inv\xE9s de \"%s\".", 65},
    {"Verifique o uso de \"mau\"/\"mal\".", 66},
    {"Inicie %s com letra %s.", 67},
    {"Junte o s\xEDmbolo de pontua\xE7\xE3o \xE0 palavra \xE0 esquerda.", 68},
    {"Insira um espa\xE7o entre o s\xEDmbolo de pontua\xE7\xE3o e a palavra \xE0 direita.", 69},
    {"Elimine o(s) espa\xE7o(s) depois de %s.", 70},
    {"Coloque um espa\xE7o antes de %s.", 71},
    {"Coloque um espa\xE7o depois de %s.", 72},
    {"Elimine o(s) espa\xE7o(s) antes de %s.", 73},
    {"Verifique a repeti\xE7\xE3o de palavras ou s\xEDmbolos.", 74},
    {"Verifique a falta de %s.", 75},
    {"Falta um%s %s no par\xE1grafo.", 76},
    {"Use o s\xEDmbolo de pontua\xE7\xE3o preferencialmente depois de %s.", 77},
    {"D\xEA prefer\xEAncia a escrever ess%s por extenso.", 78},
    {"Verifique o excesso de espa\xE7os entre as palavras.", 79},
    {"Use %s preferencialmente antes de fechar as aspas.", 80},
    {"Verifique a falta de pontua\xE7\xE3o no final da frase.", 81},
    {"Verifique a acentua\xE7\xE3o isolada no texto.", 82},
    {"Verifique %s na palavra em destaque.", 83},
    {"Verifique o excesso de espa\xE7os no final da frase.", 84},
    {"Verifique a pontua\xE7\xE3o no in\xED" "cio da frase.", 85},
    {"Verifique o excesso de espa\xE7os no in\xED" "cio da frase.", 86},
    {"Verifique o posicionamento de %s.", 87},
    {"A abreviatura de \"%s\" \xE9 \"%s\".", 88},
    {"A palavra \"%s\" foi repetida v\xE1rias vezes na frase.", 89},
    {"A abreviatura de \"%s\" \xE9 \"%s\", mesmo no plural.", 90},
    {"Esta frase cont\xE9m %d palavras. Deveria conter no m\xE1ximo %d palavras.", 91},
    {"N\xE3o se usa \"onde\" com verbos de movimento, e n\xE3o se usa \"aonde\" com verbos que n\xE3o s\xE3o de movimento.", 92},
    {"Se \"%s\" corresponder ao infinitivo de \"%s\", ent\xE3o coloque o acento, porque se trata de uma forma ox\xEDtona e todas as ox\xEDtonas terminadas em -a, -e e -o s\xE3o acentuadas.", 93},
    {"O plural de \"papel\" \xE9 \"pap\xE9is\".", 94},
    {"Usa-se a palavra \"%s\" ao inv\xE9s de \"%s\".", 95},
    {"Coloque %s entre v\xEDrgulas.", 96},
    {"Coloque v\xEDrgula antes de %s, se expressar sele\xE7\xE3o (e n\xE3o \xEAnfase).", 97},
    {"Coloque v\xEDrgula antes de %s, se expressar rela\xE7\xE3o entre senten\xE7" "as.", 98},
    {"Coloque v\xEDrgula depois de %s.", 99},
    {"Verifique uso inadequado de %s.", 100},
    {"Neste caso, verifique se h\xE1 problemas com a pontua\xE7\xE3o.", 101},
    {"N\xE3o se separa, com v\xEDrgula, o sujeito e verbo.", 102},
    {"O sujeito das ora\xE7\xF5" "es reduzidas de infinitivo n\xE3o deve vir contra\xED" "do com a preposi\xE7\xE3o.", 103},
    {"Junte a palavra ao prefixo sem h\xED" "fen.", 104},
    {"Separe, com o h\xED" "fen, o prefixo e a palavra.", 105},
    {"Express\xE3o usada inadequadamente.", 106},
    {"Coloque o pronome antes do verbo (pr\xF3" "clise), transformando \"%s\" em \"%s\".", 107},
    {"Neste caso s\xE3o usados os pronomes \xE1tonos do caso obl\xEDquo (\"me\", \"te\", \"o(s)\", \"a(s)\", \"nos\", \"vos\").", 108},
    {"Neste caso s\xE3o usados os pronomes \xE1tonos do caso obl\xEDquo (\"me\", \"te\", \"se\", \"o\", \"as\", \"nos\", \"vos\", \"os\", \"as\").", 109},
    {"Coloque o pronome antes do verbo (pr\xF3" "clise).", 110},
    {"Neste caso, use a mes\xF3" "clise (ou seja, o pronome no meio do verbo).", 111},
    {"Coloque o pronome depois do verbo (\xEAnclise).", 112},
    {"O pronome reflexivo deve concordar com a palavra a que se refere (eu-mim, tu-ti, ele-si, etc.).", 113},
    {"Neste caso, deve haver concord\xE2ncia entre os pronomes (eu->me; tu->te; n\xF3s->nos; v\xF3s->vos; ele(s)/ela(s)->se; voc\xEA(s)->se).", 114},
    {"Neste caso, o %s \"%s\" pede a preposi\xE7\xE3o \"%s\".", 115},
    {"Se \"%s\"(regido) estiver complementando o sentido de \"%s\"(regente), ent\xE3o observe a reg\xEAncia do %s.", 116},
    {"Verifique se o verbo \"%s\" indica movimento e aplique corretamente a reg\xEAncia.", 117},
    {"Neste caso, o %s \"%s\" n\xE3o pede a preposi\xE7\xE3o \"%s\".", 118},
};

// Entries sit in ascending group order, from 0 to 35, and several may share one four-digit code,
// as indexes 1 and 2 share 0001; a code alone therefore does not identify an entry, but an index
// does. After the code, each line of a text starts with "\r\n\t": first the example sentences,
// then the rule. Index 9 has only "0005-" and no body. The index is printed in three digits and
// the group in two, so both must stay below 1000 and 100 to keep the prefix at five characters.
// The closing entry is not counted in kNumExplicacoesGramaticais.
const EntradaExplicacao ExplicacoesGramaticais[] = {
    {0, "0000-Erro: n\xE3o existe mensagem correspondente."},
    {0, "0001-"
        "\r\n\tComprei uma saia e um casaco novas. (Inadequado)"
        "\r\n\tComprei uma saia e um casaco novos. (Adequado)"
        "\r\n\tO adjetivo que vem depois de dois ou mais substantivos concorda com o mais pr\xF3ximo ou vai para o plural. Se os substantivos forem de g\xEAneros diferentes, o plural fica no masculino. Prefira o plural quando o adjetivo qualificar todos eles."},
    {0, "0001-"
        "\r\n\tAna estuda a l\xEDngua e a literatura portugueses. (Inadequado)"
        "\r\n\tAna estuda a l\xEDngua e a literatura portuguesas. (Adequado)"
        "\r\n\tAna estuda a l\xEDngua e a literatura portuguesa. (Adequado)"
        "\r\n\tQuando os substantivos s\xE3o do mesmo g\xEAnero, o adjetivo posposto fica nesse g\xEAnero: no plural, se qualificar todos eles, ou no singular, concordando com o mais pr\xF3ximo."},
    {0, "0002-"
        "\r\n\tPedro demonstrou extremos cuidado e paci\xEAncia. (Inadequado)"
        "\r\n\tPedro demonstrou extremo cuidado e paci\xEAncia. (Adequado)"
        "\r\n\tO adjetivo que vem antes de dois ou mais substantivos concorda, em regra, com o mais pr\xF3ximo deles."},
    {0, "0002-"
        "\r\n\tA simp\xE1tica L\xFA" "cia e Marta receberam os convidados. (Inadequado)"
        "\r\n\tAs simp\xE1ticas L\xFA" "cia e Marta receberam os convidados. (Adequado)"
        "\r\n\tQuando os substantivos s\xE3o nomes pr\xF3prios ou de parentesco, o adjetivo anteposto vai para o plural, porque qualifica todos eles: os queridos pai e av\xF4, as simp\xE1ticas L\xFA" "cia e Marta."},
    {0, "0003-"
        "\r\n\tO port\xE3o e a janela estavam aberta. (Inadequado)"
        "\r\n\tO port\xE3o e a janela estavam abertos. (Adequado)"
        "\r\n\tO predicativo de um sujeito composto vai para o plural. Se os n\xFA" "cleos do sujeito forem de g\xEAneros diferentes, o predicativo fica no masculino plural."},
    {0, "0003-"
        "\r\n\tEncontrei a sala e o quarto arrumadas. (Inadequado)"
        "\r\n\tEncontrei a sala e o quarto arrumados. (Adequado)"
        "\r\n\tO predicativo do objeto concorda com o objeto a que se refere. Se o objeto tiver n\xFA" "cleos de g\xEAneros diferentes, o predicativo fica no masculino plural."},
    {0, "0004-"
        "\r\n\tLeia os cap\xEDtulos primeiros e segundos do livro. (Inadequado)"
        "\r\n\tLeia os cap\xEDtulos primeiro e segundo do livro. (Adequado)"
        "\r\n\tLeia o primeiro e o segundo cap\xEDtulo do livro. (Adequado)"
        "\r\n\tOs numerais ordinais que se referem a um mesmo substantivo no plural ficam no singular, porque cada um indica um s\xF3 elemento. Se vierem antes do substantivo, cada um com seu artigo, o substantivo pode ficar no singular ou no plural."},
    {0, "0004-"
        "\r\n\tAna fala as l\xEDnguas inglesas e francesas. (Inadequado)"
        "\r\n\tAna fala as l\xEDnguas inglesa e francesa. (Adequado)"
        "\r\n\tAna fala a l\xEDngua inglesa e a francesa. (Adequado)"
        "\r\n\tDois ou mais adjetivos que se referem a um substantivo no plural ficam no singular quando cada um deles qualifica um \xFAnico ser. Tamb\xE9m se pode deixar o substantivo no singular e repetir o artigo antes do segundo adjetivo."},
    {0, "0005-"},
    {1, "0006-"
        "\r\n\tComprei duas camisas azuis-claras. (Inadequado)"
        "\r\n\tComprei duas camisas azul-claras. (Adequado)"
        "\r\n\tNo adjetivo composto, s\xF3 o \xFAltimo elemento concorda com o substantivo em g\xEAnero e n\xFAmero; o primeiro fica na forma do masculino singular: camisas azul-claras, olhos verde-escuros."},
    {1, "0006-"
        "\r\n\tAs rela\xE7\xF5" "es lusas-brasileiras melhoraram nos \xFAltimos anos. (Inadequado)"
        "\r\n\tAs rela\xE7\xF5" "es luso-brasileiras melhoraram nos \xFAltimos anos. (Adequado)"
        "\r\n\tNos adjetivos compostos formados por dois adjetivos, como \"luso-brasileiro\" e \"pol\xEDtico-econ\xF4mico\", s\xF3 o \xFAltimo elemento varia: rela\xE7\xF5" "es luso-brasileiras, quest\xF5" "es pol\xEDtico-econ\xF4micas."},
    {1, "0007-"
        "\r\n\tAs crian\xE7" "as surdo-mudas t\xEAm aulas com int\xE9rprete. (Inadequado)"
        "\r\n\tAs crian\xE7" "as surdas-mudas t\xEAm aulas com int\xE9rprete. (Adequado)"
        "\r\n\tO adjetivo composto \"surdo-mudo\" \xE9 exce\xE7\xE3o: os dois elementos variam (surdos-mudos, surdas-mudas)."},
    {1, "0008-"
        "\r\n\tPedro comprou dois ternos azuis-marinhos. (Inadequado)"
        "\r\n\tPedro comprou dois ternos azul-marinho. (Adequado)"
        "\r\n\tOs adjetivos \"azul-marinho\" e \"azul-celeste\" s\xE3o invari\xE1veis: n\xE3o mudam de g\xEAnero nem de n\xFAmero (ternos azul-marinho, blusas azul-celeste)."},
    {1, "0009-"
        "\r\n\tOs dois pa\xEDses assinaram um acordo \xEDtalo brasileiro. (Inadequado)"
        "\r\n\tOs dois pa\xEDses assinaram um acordo \xEDtalo-brasileiro. (Adequado)"
        "\r\n\tOs adjetivos p\xE1trios compostos escrevem-se com h\xED" "fen: \xEDtalo-brasileiro, luso-africano, franco-su\xED\xE7o, afro-brasileiro."},
    {1, "0009-"
        "\r\n\tA pesquisa avaliou os problemas s\xF3" "cio-econ\xF4micos da regi\xE3o. (Inadequado)"
        "\r\n\tA pesquisa avaliou os problemas socioecon\xF4micos da regi\xE3o. (Adequado)"
        "\r\n\tQuando o primeiro elemento \xE9 um radical reduzido, como \"socio-\", \"agro-\" ou \"eletro-\", escreve-se tudo junto, sem h\xED" "fen e sem acento, se o segundo elemento come\xE7" "ar por consoante ou por vogal diferente: socioecon\xF4mico, agroindustrial, eletrodom\xE9stico."},
    {2, "0010-"
        "\r\n\tAna comprou duas camisas vinhos. (Inadequado)"
        "\r\n\tAna comprou duas camisas vinho. (Adequado)"
        "\r\n\tQuando um substantivo indica a cor de outro, ele fica invari\xE1vel, porque se subentende a express\xE3o \"cor de\": camisas (cor de) vinho, sapatos creme, olhos cinza."},
    {2, "0010-"
        "\r\n\tAs cortinas rosas combinam com as almofadas cremes. (Inadequado)"
        "\r\n\tAs cortinas rosa combinam com as almofadas creme. (Adequado)"
        "\r\n\tPalavras como \"rosa\", \"creme\", \"laranja\", \"ab\xF3" "bora\", \"gelo\", \"marfim\" e \"turquesa\" s\xE3o substantivos; usadas para indicar cor, n\xE3o v\xE3o para o plural nem mudam de g\xEAnero."},
    {2, "0011-"
        "\r\n\tCarla escolheu vestidos cor de rosas para as damas. (Inadequado)"
        "\r\n\tCarla escolheu vestidos cor-de-rosa para as damas. (Adequado)"
        "\r\n\t\"Cor-de-rosa\" conserva o h\xED" "fen, como exce\xE7\xE3o entre os compostos com elemento de liga\xE7\xE3o, e \xE9 invari\xE1vel: vestidos cor-de-rosa, fitas cor-de-rosa."},
    {2, "0012-"
        "\r\n\tAs paredes verdes-abacates deixaram a sala mais alegre. (Inadequado)"
        "\r\n\tAs paredes verde-abacate deixaram a sala mais alegre. (Adequado)"
        "\r\n\tNo adjetivo composto de cor cujo segundo elemento \xE9 um substantivo, nenhum dos elementos varia: paredes verde-abacate, blusas verde-lim\xE3o, carros azul-piscina."},
    {2, "0012-"
        "\r\n\tA Transportes Vento Sul renovou a frota com caminh\xF5" "es cinzas-chumbos. (Inadequado)"
        "\r\n\tA Transportes Vento Sul renovou a frota com caminh\xF5" "es cinza-chumbo. (Adequado)"
        "\r\n\tTamb\xE9m ficam invari\xE1veis \"cinza-chumbo\", \"azul-turquesa\", \"branco-gelo\" e \"amarelo-ouro\", porque o \xFAltimo elemento \xE9 um substantivo."},
    {3, "0013-"
        "\r\n\tDepois da viagem, Lu\xEDsa ficou meia cansada. (Inadequado)"
        "\r\n\tDepois da viagem, Lu\xEDsa ficou meio cansada. (Adequado)"
        "\r\n\tQuando modifica um adjetivo e significa \"um pouco\", \"meio\" \xE9 adv\xE9rbio e n\xE3o varia: meio cansada, meio nervosos, meio abertas."},
    {3, "0013-"
        "\r\n\tO almo\xE7o ser\xE1 servido ao meio-dia e meio. (Inadequado)"
        "\r\n\tO almo\xE7o ser\xE1 servido ao meio-dia e meia. (Adequado)"
        "\r\n\tComo numeral, \"meio\" concorda com o substantivo, expresso ou subentendido: meia hora, meia garrafa, meio quilo. Em \"meio-dia e meia\", subentende-se \"meia hora\"."},
    {3, "0014-"
        "\r\n\tOs candidatos estavam bastantes preparados. (Inadequado)"
        "\r\n\tOs candidatos estavam bastante preparados. (Adequado)"
        "\r\n\t\"Bastante\" n\xE3o varia quando \xE9 adv\xE9rbio, isto \xE9, quando modifica um adjetivo, um verbo ou outro adv\xE9rbio. O mesmo vale para \"muito\" e \"pouco\": muito cansadas, pouco informados."},
    {3, "0014-"
        "\r\n\tA comiss\xE3o apresentou bastante motivos para adiar a obra. (Inadequado)"
        "\r\n\tA comiss\xE3o apresentou bastantes motivos para adiar a obra. (Adequado)"
        "\r\n\tQuando acompanha um substantivo, \"bastante\" \xE9 pronome indefinido e concorda com ele: bastantes motivos, bastantes pessoas."},
    {3, "0015-"
        "\r\n\tAs meninas preferiram ficar s\xF3. (Inadequado)"
        "\r\n\tAs meninas preferiram ficar s\xF3s. (Adequado)"
        "\r\n\tCom o sentido de \"sozinho\", \"s\xF3\" \xE9 adjetivo e concorda com o termo a que se refere: ficaram s\xF3s. Com o sentido de \"somente\", \xE9 adv\xE9rbio e n\xE3o varia: s\xF3 elas ficaram. A locu\xE7\xE3o \"a s\xF3s\" tamb\xE9m \xE9 invari\xE1vel."},
    {3, "0016-"
        "\r\n\tNossos clientes moram longes da cidade. (Inadequado)"
        "\r\n\tNossos clientes moram longe da cidade. (Adequado)"
        "\r\n\t\"Longe\" \xE9 adv\xE9rbio e n\xE3o varia: moram longe, estavam longe. S\xF3 vai para o plural quando funciona como adjetivo, com o sentido de \"distante\", em uso liter\xE1rio: em longes terras."},
    {3, "0017-"
        "\r\n\tEla mesmo preparou o relat\xF3rio. (Inadequado)"
        "\r\n\tEla mesma preparou o relat\xF3rio. (Adequado)"
        "\r\n\tComo refor\xE7o de um nome ou pronome, \"mesmo\" concorda com ele: ela mesma, eles mesmos, elas mesmas. S\xF3 n\xE3o varia quando \xE9 adv\xE9rbio e significa \"realmente\" ou \"at\xE9\": elas vieram mesmo."},
    {4, "0018-"
        "\r\n\t\xC9 proibida entrada de animais. (Inadequado)"
        "\r\n\t\xC9 proibido entrada de animais. (Adequado)"
        "\r\n\t\xC9 proibida a entrada de animais. (Adequado)"
        "\r\n\tEm express\xF5" "es como \"\xE9 proibido\", \"\xE9 necess\xE1rio\" e \"\xE9 bom\", o adjetivo fica no masculino singular quando o substantivo n\xE3o vem acompanhado de artigo nem de outro determinante; havendo determinante, o adjetivo concorda com o substantivo."},
    {4, "0018-"
        "\r\n\tA paci\xEAncia \xE9 necess\xE1rio nessas horas. (Inadequado)"
        "\r\n\tA paci\xEAncia \xE9 necess\xE1ria nessas horas. (Adequado)"
        "\r\n\tPaci\xEAncia \xE9 necess\xE1rio nessas horas. (Adequado)"
        "\r\n\tCom o sujeito determinado pelo artigo, o predicativo concorda com ele em g\xEAnero e n\xFAmero; sem o artigo, o predicativo fica no masculino singular."},
    {4, "0018-"
        "\r\n\t\xC9 necess\xE1rio muita aten\xE7\xE3o na hora de assinar o contrato. (Inadequado)"
        "\r\n\t\xC9 necess\xE1ria muita aten\xE7\xE3o na hora de assinar o contrato. (Adequado)"
        "\r\n\tPronomes como \"muita\", \"pouca\", \"esta\" e \"alguma\" tamb\xE9m determinam o substantivo; com eles, o adjetivo deve concordar: \xE9 necess\xE1ria muita aten\xE7\xE3o, \xE9 proibida esta manobra."},
    {4, "0019-"
        "\r\n\tEssas quest\xF5" "es s\xE3o dif\xED" "ceis de se resolverem. (Inadequado)"
        "\r\n\tEssas quest\xF5" "es s\xE3o dif\xED" "ceis de resolver. (Adequado)"
        "\r\n\tDepois de adjetivos como \"f\xE1" "cil\", \"dif\xED" "cil\", \"agrad\xE1vel\" e \"bom\", seguidos da preposi\xE7\xE3o \"de\", o infinitivo fica na forma impessoal: n\xE3o se flexiona e dispensa o pronome \"se\"."},
    {4, "0019-"
        "\r\n\tOs arm\xE1rios da M\xF3veis Jatob\xE1 s\xE3o f\xE1" "ceis de montarem. (Inadequado)"
        "\r\n\tOs arm\xE1rios da M\xF3veis Jatob\xE1 s\xE3o f\xE1" "ceis de montar. (Adequado)"
        "\r\n\tO infinitivo que completa o sentido desses adjetivos tem valor passivo (montar = ser montado); por isso, n\xE3o concorda com o sujeito da ora\xE7\xE3o."},
    {4, "0020-"
        "\r\n\tHajam vista os resultados do \xFAltimo trimestre, a meta foi revista. (Inadequado)"
        "\r\n\tHaja vista os resultados do \xFAltimo trimestre, a meta foi revista. (Adequado)"
        "\r\n\tA express\xE3o \"haja vista\", com o sentido de \"tendo em vista\" ou \"considerando\", deve ser usada na forma invari\xE1vel: haja vista os resultados, haja vista as dificuldades."},
    {5, "0021-"
        "\r\n\tComprei quinhentas gramas de queijo na Padaria Flor do Trigo. (Inadequado)"
        "\r\n\tComprei quinhentos gramas de queijo na Padaria Flor do Trigo. (Adequado)"
        "\r\n\t\"Grama\", como unidade de massa, \xE9 substantivo masculino: o grama, duzentos gramas, quinhentos gramas. Por isso, a palavra que o antecede deve ficar no masculino."},
    {5, "0021-"
        "\r\n\tO jardineiro cortou o grama do quintal. (Inadequado)"
        "\r\n\tO jardineiro cortou a grama do quintal. (Adequado)"
        "\r\n\tCom o sentido de \"relva\" ou \"capim\", \"grama\" \xE9 substantivo feminino. S\xF3 a unidade de massa \xE9 masculina."},
    {5, "0022-"
        "\r\n\tHelena sentiu muita d\xF3 do cachorro abandonado. (Inadequado)"
        "\r\n\tHelena sentiu muito d\xF3 do cachorro abandonado. (Adequado)"
        "\r\n\tAlguns substantivos t\xEAm g\xEAnero diferente daquele que o uso popular lhes d\xE1. S\xE3o masculinos, entre outros: o d\xF3 (pena), o champanha, o eclipse, o telefonema, o cl\xE3."},
    {5, "0022-"
        "\r\n\tRafael comprou um alface e dois tomates. (Inadequado)"
        "\r\n\tRafael comprou uma alface e dois tomates. (Adequado)"
        "\r\n\tS\xE3o femininos, entre outros: a alface, a cal, a \xEAnfase, a libido, a omoplata."},
    {5, "0023-"
        "\r\n\tA moral da equipe estava baixa depois da derrota. (Inadequado)"
        "\r\n\tO moral da equipe estava baixo depois da derrota. (Adequado)"
        "\r\n\t\"O moral\", no masculino, significa \"\xE2nimo\", \"disposi\xE7\xE3o\"; \"a moral\", no feminino, \xE9 o conjunto de regras de conduta ou a li\xE7\xE3o de uma hist\xF3ria: a moral da f\xE1" "bula."},
    {5, "0024-"
        "\r\n\tFernanda recebeu o t\xEDtulo de cidadoa honor\xE1ria. (Inadequado)"
        "\r\n\tFernanda recebeu o t\xEDtulo de cidad\xE3 honor\xE1ria. (Adequado)"
        "\r\n\tO feminino de \"cidad\xE3o\" \xE9 \"cidad\xE3\", como \"irm\xE3\", de \"irm\xE3o\", e \"crist\xE3\", de \"crist\xE3o\". A forma \"cidadoa\" n\xE3o existe."},
    {5, "0024-"
        "\r\n\tOs cidad\xF5" "es compareceram \xE0 audi\xEAncia p\xFA" "blica. (Inadequado)"
        "\r\n\tOs cidad\xE3os compareceram \xE0 audi\xEAncia p\xFA" "blica. (Adequado)"
        "\r\n\tOs substantivos terminados em \"-\xE3o\" fazem o plural de tr\xEAs maneiras: em \"-\xE3os\" (cidad\xE3os, irm\xE3os, m\xE3os), em \"-\xE3" "es\" (p\xE3" "es, capit\xE3" "es, alem\xE3" "es) e em \"-\xF5" "es\" (le\xF5" "es, lim\xF5" "es). Na d\xFAvida, consulte o dicion\xE1rio."},
    {6, "0025-"
        "\r\n\tEncaminhamos o pedido \xE0 Vossa Senhoria. (Inadequado)"
        "\r\n\tEncaminhamos o pedido a Vossa Senhoria. (Adequado)"
        "\r\n\tOs pronomes de tratamento iniciados por \"Vossa\" e \"Sua\" n\xE3o admitem artigo. Por isso, antes deles n\xE3o h\xE1 crase: a Vossa Senhoria, a Sua Excel\xEAncia."},
    {6, "0025-"
        "\r\n\tO relat\xF3rio foi entregue para a Vossa Excel\xEAncia ontem. (Inadequado)"
        "\r\n\tO relat\xF3rio foi entregue para Vossa Excel\xEAncia ontem. (Adequado)"
        "\r\n\tA norma culta n\xE3o recomenda o artigo antes de \"Vossa Excel\xEAncia\", \"Vossa Senhoria\", \"Sua Santidade\" e formas semelhantes. Com \"senhor\", \"senhora\" e \"senhorita\", o artigo \xE9 normal: a senhora, o senhor."},
    {6, "0026-"
        "\r\n\tVossa Senhoria estais convidado para a cerim\xF4nia. (Inadequado)"
        "\r\n\tVossa Senhoria est\xE1 convidado para a cerim\xF4nia. (Adequado)"
        "\r\n\tEmbora se dirijam \xE0 pessoa com quem se fala, os pronomes de tratamento levam o verbo para a terceira pessoa."},
    {6, "0026-"
        "\r\n\tVossa Excel\xEAncia trouxe vossos documentos? (Inadequado)"
        "\r\n\tVossa Excel\xEAncia trouxe seus documentos? (Adequado)"
        "\r\n\tOs possessivos e os pronomes obl\xEDquos que se referem aos pronomes de tratamento tamb\xE9m ficam na terceira pessoa: seu, sua, o, a, lhe, se."},
    {6, "0027-"
        "\r\n\tVossa Excel\xEAncia, o governador, visitou ontem o hospital. (Inadequado)"
        "\r\n\tSua Excel\xEAncia, o governador, visitou ontem o hospital. (Adequado)"
        "\r\n\tUsa-se \"Vossa\" quando se fala com a pr\xF3pria pessoa, e \"Sua\" quando se fala a respeito dela."},
    {7, "0028-"
        "\r\n\tChegou as encomendas da Editora Caravela. (Inadequado)"
        "\r\n\tChegaram as encomendas da Editora Caravela. (Adequado)"
        "\r\n\tO verbo concorda com o sujeito mesmo quando este vem depois dele. Para conferir, ponha o sujeito antes do verbo: as encomendas chegaram."},
    {7, "0028-"
        "\r\n\tFalta dois dias para o fim do prazo. (Inadequado)"
        "\r\n\tFaltam dois dias para o fim do prazo. (Adequado)"
        "\r\n\tCom verbos como \"faltar\", \"sobrar\", \"restar\" e \"bastar\", o sujeito costuma vir depois do verbo, e \xE9 com ele que o verbo concorda: faltam dois dias, sobraram tr\xEAs vagas, restam poucas d\xFAvidas."},
    {7, "0029-"
        "\r\n\tEu e Marcos v\xE3o \xE0 reuni\xE3o amanh\xE3. (Inadequado)"
        "\r\n\tEu e Marcos vamos \xE0 reuni\xE3o amanh\xE3. (Adequado)"
        "\r\n\tQuando o sujeito composto re\xFAne pessoas gramaticais diferentes, a primeira pessoa prevalece: eu e Marcos = n\xF3s. Sem a primeira pessoa, o verbo vai para a terceira do plural: voc\xEA e Marcos v\xE3o."},
    {7, "0030-"
        "\r\n\tO que me preocupa \xE9 as contas do m\xEAs. (Inadequado)"
        "\r\n\tO que me preocupa s\xE3o as contas do m\xEAs. (Adequado)"
        "\r\n\tQuando o sujeito \xE9 \"tudo\", \"isto\", \"isso\", \"aquilo\" ou \"o que\" e o predicativo est\xE1 no plural, o verbo \"ser\" concorda, de prefer\xEAncia, com o predicativo: tudo s\xE3o flores, o que me preocupa s\xE3o as contas."},
    {7, "0030-"
        "\r\n\tJ\xE1 \xE9 duas horas, e ningu\xE9m chegou. (Inadequado)"
        "\r\n\tJ\xE1 s\xE3o duas horas, e ningu\xE9m chegou. (Adequado)"
        "\r\n\tNa indica\xE7\xE3o de horas, datas e dist\xE2ncias, o verbo \"ser\" concorda com o numeral: \xE9 uma hora, s\xE3o duas horas, \xE9 meio-dia e meia. Com a palavra \"dia\" expressa, fica no singular: hoje \xE9 dia dez."},
    {8, "0031-"
        "\r\n\tFomos n\xF3s quem resolvemos o problema. (Inadequado)"
        "\r\n\tFomos n\xF3s quem resolveu o problema. (Adequado)"
        "\r\n\tQuando o sujeito \xE9 o pronome \"quem\", usa-se, de prefer\xEAncia, o verbo na terceira pessoa do singular, qualquer que seja o pronome que vem antes: fui eu quem pagou, fomos n\xF3s quem decidiu."},
    {8, "0032-"
        "\r\n\tFui eu que fez o bolo. (Inadequado)"
        "\r\n\tFui eu que fiz o bolo. (Adequado)"
        "\r\n\tQuando o sujeito \xE9 o pronome relativo \"que\", o verbo concorda com o antecedente desse pronome: eu que fiz, tu que fizeste, n\xF3s que fizemos."},
    {8, "0032-"
        "\r\n\tFomos n\xF3s que pagou a conta do almo\xE7o. (Inadequado)"
        "\r\n\tFomos n\xF3s que pagamos a conta do almo\xE7o. (Adequado)"
        "\r\n\tO relativo \"que\" n\xE3o tem pessoa pr\xF3pria: assume a do termo que ele retoma. Se esse termo for \"n\xF3s\", o verbo vai para a primeira pessoa do plural."},
    {8, "0032-"
        "\r\n\tFoi eu que liguei para a Gr\xE1" "fica Tinta Viva. (Inadequado)"
        "\r\n\tFui eu que liguei para a Gr\xE1" "fica Tinta Viva. (Adequado)"
        "\r\n\tNa constru\xE7\xE3o \"ser + pronome + que\", o verbo \"ser\" tamb\xE9m concorda com o pronome: fui eu, foste tu, fomos n\xF3s, foram eles."},
    {8, "0033-"
        "\r\n\tRenato \xE9 um dos funcion\xE1rios que mais trabalha. (Inadequado)"
        "\r\n\tRenato \xE9 um dos funcion\xE1rios que mais trabalham. (Adequado)"
        "\r\n\tNa express\xE3o \"um dos que\", o relativo \"que\" retoma o substantivo no plural (\"funcion\xE1rios\"); por isso, o verbo vai, de prefer\xEAncia, para o plural."},
    {8, "0034-"
        "\r\n\tO pessoal do escrit\xF3rio chegaram cedo. (Inadequado)"
        "\r\n\tO pessoal do escrit\xF3rio chegou cedo. (Adequado)"
        "\r\n\tO substantivo coletivo no singular leva o verbo para o singular: o pessoal chegou, a turma saiu, a multid\xE3o gritava."},
    {8, "0034-"
        "\r\n\tA turma da manh\xE3 sa\xEDram mais cedo hoje. (Inadequado)"
        "\r\n\tA turma da manh\xE3 saiu mais cedo hoje. (Adequado)"
        "\r\n\tEmbora indique um grupo de pessoas, o coletivo \xE9 gramaticalmente singular. Quando vem seguido de complemento no plural, como em \"a maioria dos alunos\", o verbo pode ficar no singular ou ir para o plural."},
    {9, "0035-"
        "\r\n\tHouveram muitos problemas na entrega. (Inadequado)"
        "\r\n\tHouve muitos problemas na entrega. (Adequado)"
        "\r\n\tCom o sentido de \"existir\" ou \"acontecer\", o verbo \"haver\" \xE9 impessoal: n\xE3o tem sujeito e fica sempre na terceira pessoa do singular."},
    {9, "0035-"
        "\r\n\tHaviam dez pessoas na sala de espera. (Inadequado)"
        "\r\n\tHavia dez pessoas na sala de espera. (Adequado)"
        "\r\n\tO termo que acompanha o \"haver\" impessoal \xE9 objeto direto, e n\xE3o sujeito; por isso, o verbo n\xE3o concorda com ele. Com \"existir\", ao contr\xE1rio, o verbo concorda: existiam dez pessoas."},
    {9, "0036-"
        "\r\n\tDevem haver outras solu\xE7\xF5" "es para o problema. (Inadequado)"
        "\r\n\tDeve haver outras solu\xE7\xF5" "es para o problema. (Adequado)"
        "\r\n\tQuando o \"haver\" impessoal forma locu\xE7\xE3o com um verbo auxiliar, o auxiliar tamb\xE9m fica no singular: deve haver, pode haver, vai haver."},
    {9, "0036-"
        "\r\n\tPodem haver atrasos por causa da chuva. (Inadequado)"
        "\r\n\tPode haver atrasos por causa da chuva. (Adequado)"
        "\r\n\tO auxiliar de uma locu\xE7\xE3o verbal assume a impessoalidade do verbo principal; por isso, evite \"podem haver\" e \"v\xE3o haver\"."},
    {9, "0037-"
        "\r\n\tFazem dois anos que Juliana mora em Bel\xE9m. (Inadequado)"
        "\r\n\tFaz dois anos que Juliana mora em Bel\xE9m. (Adequado)"
        "\r\n\tNa indica\xE7\xE3o de tempo decorrido ou de fen\xF4meno meteorol\xF3gico, o verbo \"fazer\" \xE9 impessoal e fica na terceira pessoa do singular: faz dois anos, fez dias quentes."},
    {9, "0037-"
        "\r\n\tV\xE3o fazer tr\xEAs meses que a obra parou. (Inadequado)"
        "\r\n\tVai fazer tr\xEAs meses que a obra parou. (Adequado)"
        "\r\n\tEm locu\xE7\xE3o verbal, o auxiliar do \"fazer\" impessoal tamb\xE9m fica no singular: vai fazer, deve fazer, est\xE1 fazendo."},
    {9, "0038-"
        "\r\n\tTratam-se de casos raros, que exigem cuidado. (Inadequado)"
        "\r\n\tTrata-se de casos raros, que exigem cuidado. (Adequado)"
        "\r\n\tNa constru\xE7\xE3o \"tratar-se de\", o verbo fica sempre na terceira pessoa do singular, porque a ora\xE7\xE3o n\xE3o tem sujeito: trata-se de casos raros, tratava-se de quest\xF5" "es antigas."},
    {10, "0039-"
        "\r\n\tVende-se casas na praia. (Inadequado)"
        "\r\n\tVendem-se casas na praia. (Adequado)"
        "\r\n\tCom verbo transitivo direto, o \"se\" \xE9 pronome apassivador, e o termo que acompanha o verbo \xE9 o sujeito (casas s\xE3o vendidas). Por isso, o verbo concorda com ele."},
    {10, "0039-"
        "\r\n\tAluga-se salas comerciais no centro. (Inadequado)"
        "\r\n\tAlugam-se salas comerciais no centro. (Adequado)"
        "\r\n\tPara conferir, passe a frase para a voz passiva com o verbo \"ser\": \"salas comerciais s\xE3o alugadas\". Se a troca for poss\xEDvel, o verbo deve concordar com o termo no plural."},
    {10, "0040-"
        "\r\n\tPrecisam-se de vendedores com experi\xEAncia. (Inadequado)"
        "\r\n\tPrecisa-se de vendedores com experi\xEAncia. (Adequado)"
        "\r\n\tCom verbo que pede preposi\xE7\xE3o, o \"se\" indetermina o sujeito, e o verbo fica no singular. O termo preposicionado (\"de vendedores\") \xE9 complemento, e n\xE3o sujeito."},
    {10, "0040-"
        "\r\n\tConfiam-se nos dados apresentados pela Latic\xEDnios Serra Clara. (Inadequado)"
        "\r\n\tConfia-se nos dados apresentados pela Latic\xEDnios Serra Clara. (Adequado)"
        "\r\n\tCom verbos como \"precisar de\", \"confiar em\", \"gostar de\" e \"tratar de\", o \"se\" \xE9 \xEDndice de indetermina\xE7\xE3o do sujeito, e o verbo fica sempre na terceira pessoa do singular."},
    {10, "0040-"
        "\r\n\tAssistiram-se a \xF3timos espet\xE1" "culos no festival. (Inadequado)"
        "\r\n\tAssistiu-se a \xF3timos espet\xE1" "culos no festival. (Adequado)"
        "\r\n\tO verbo \"assistir\", no sentido de \"ver\", pede a preposi\xE7\xE3o \"a\"; com o \"se\", fica no singular, mesmo que o complemento esteja no plural."},
    {11, "0041-"
        "\r\n\tPedro saiu a duas horas. (Inadequado)"
        "\r\n\tPedro saiu h\xE1 duas horas. (Adequado)"
        "\r\n\tPara indicar tempo j\xE1 decorrido, usa-se o verbo \"haver\": h\xE1 duas horas, h\xE1 muito tempo. Se for poss\xEDvel trocar por \"faz\", use \"h\xE1\"."},
    {11, "0041-"
        "\r\n\tMoramos neste bairro a dez anos. (Inadequado)"
        "\r\n\tMoramos neste bairro h\xE1 dez anos. (Adequado)"
        "\r\n\tEm \"h\xE1 dez anos\", o verbo \"haver\" tem o sentido de \"fazer\" e \xE9 impessoal; equivale a \"faz dez anos\"."},
    {11, "0041-"
        "\r\n\tQuando a conheci, S\xEDlvia morava em Recife h\xE1 cinco anos. (Inadequado)"
        "\r\n\tQuando a conheci, S\xEDlvia morava em Recife havia cinco anos. (Adequado)"
        "\r\n\tQuando o verbo principal est\xE1 no pret\xE9rito imperfeito ou no mais-que-perfeito, o \"haver\" acompanha esse tempo: morava havia cinco anos, tinha sa\xED" "do havia pouco."},
    {11, "0042-"
        "\r\n\tDaqui h\xE1 dois dias, a loja ser\xE1 reaberta. (Inadequado)"
        "\r\n\tDaqui a dois dias, a loja ser\xE1 reaberta. (Adequado)"
        "\r\n\tPara indicar tempo futuro, usa-se a preposi\xE7\xE3o \"a\": daqui a dois dias, daqui a pouco, de hoje a uma semana."},
    {11, "0042-"
        "\r\n\tA escola fica h\xE1 dois quil\xF4metros da esta\xE7\xE3o. (Inadequado)"
        "\r\n\tA escola fica a dois quil\xF4metros da esta\xE7\xE3o. (Adequado)"
        "\r\n\tPara indicar dist\xE2ncia, tamb\xE9m se usa a preposi\xE7\xE3o \"a\": a dois quil\xF4metros, a poucos metros."},
    {12, "0043-"
        "\r\n\tO gerente tinha aceito a proposta antes da reuni\xE3o. (Inadequado)"
        "\r\n\tO gerente tinha aceitado a proposta antes da reuni\xE3o. (Adequado)"
        "\r\n\tNos verbos que t\xEAm dois partic\xEDpios, usa-se de prefer\xEAncia a forma regular, terminada em \"-ado\" ou \"-ido\", com os auxiliares \"ter\" e \"haver\": tinha aceitado, havia expulsado, tinha acendido."},
    {12, "0043-"
        "\r\n\tO \xE1rbitro tinha expulso dois jogadores no primeiro tempo. (Inadequado)"
        "\r\n\tO \xE1rbitro tinha expulsado dois jogadores no primeiro tempo. (Adequado)"
        "\r\n\tA forma irregular (\"expulso\", \"aceito\", \"aceso\") fica reservada, em regra, para os auxiliares \"ser\" e \"estar\"."},
    {12, "0044-"
        "\r\n\tO novo s\xEDndico foi elegido por unanimidade. (Inadequado)"
        "\r\n\tO novo s\xEDndico foi eleito por unanimidade. (Adequado)"
        "\r\n\tCom os auxiliares \"ser\" e \"estar\", usa-se o partic\xEDpio irregular: foi eleito, foi preso, est\xE1 aceso, foi expulso."},
    {12, "0044-"
        "\r\n\tAs luzes da vitrine estavam acendidas a noite toda. (Inadequado)"
        "\r\n\tAs luzes da vitrine estavam acesas a noite toda. (Adequado)"
        "\r\n\tO partic\xEDpio irregular concorda com o sujeito em g\xEAnero e n\xFAmero: as luzes estavam acesas, os documentos foram aceitos."},
    {12, "0045-"
        "\r\n\tQuando o \xF4nibus passou, n\xF3s j\xE1 t\xEDnhamos chego. (Inadequado)"
        "\r\n\tQuando o \xF4nibus passou, n\xF3s j\xE1 t\xEDnhamos chegado. (Adequado)"
        "\r\n\tO verbo \"chegar\" tem apenas o partic\xEDpio regular, \"chegado\". A forma \"chego\" \xE9 s\xF3 a primeira pessoa do presente: eu chego."},
    {12, "0045-"
        "\r\n\tAna tinha trago os documentos na v\xE9spera. (Inadequado)"
        "\r\n\tAna tinha trazido os documentos na v\xE9spera. (Adequado)"
        "\r\n\tO partic\xEDpio de \"trazer\" \xE9 \"trazido\". \"Trago\" \xE9 a primeira pessoa do presente do indicativo: eu trago."},
    {13, "0046-"
        "\r\n\tEmbora o time est\xE1 cansado, o t\xE9" "cnico manteve o treino. (Inadequado)"
        "\r\n\tEmbora o time esteja cansado, o t\xE9" "cnico manteve o treino. (Adequado)"
        "\r\n\tConjun\xE7\xF5" "es concessivas, como \"embora\", \"ainda que\" e \"mesmo que\", pedem o verbo no modo subjuntivo."},
    {13, "0046-"
        "\r\n\tEspero que voc\xEA gosta do presente. (Inadequado)"
        "\r\n\tEspero que voc\xEA goste do presente. (Adequado)"
        "\r\n\tVerbos que exprimem desejo, ordem, d\xFAvida ou sentimento, como \"esperar\", \"querer\", \"pedir\" e \"duvidar\", levam o verbo da ora\xE7\xE3o seguinte para o subjuntivo."},
    {13, "0046-"
        "\r\n\tTalvez o diretor vem amanh\xE3. (Inadequado)"
        "\r\n\tTalvez o diretor venha amanh\xE3. (Adequado)"
        "\r\n\tO adv\xE9rbio \"talvez\", quando vem antes do verbo, pede o presente ou o pret\xE9rito imperfeito do subjuntivo: talvez venha, talvez viesse."},
    {13, "0047-"
        "\r\n\tSe eu ver o Marcos, dou o recado. (Inadequado)"
        "\r\n\tSe eu vir o Marcos, dou o recado. (Adequado)"
        "\r\n\tO futuro do subjuntivo de \"ver\" \xE9 \"vir\": quando eu vir, se voc\xEA vir, quando eles virem. A forma \"ver\" \xE9 s\xF3 o infinitivo."},
    {13, "0047-"
        "\r\n\tQuando voc\xEA vir a Curitiba, avise-nos. (Inadequado)"
        "\r\n\tQuando voc\xEA vier a Curitiba, avise-nos. (Adequado)"
        "\r\n\tO futuro do subjuntivo de \"vir\" \xE9 \"vier\": quando eu vier, se voc\xEAs vierem. N\xE3o o confunda com \"vir\", futuro do subjuntivo de \"ver\"."},
    {13, "0048-"
        "\r\n\tSe a empresa manter o pre\xE7o, fechamos o contrato. (Inadequado)"
        "\r\n\tSe a empresa mantiver o pre\xE7o, fechamos o contrato. (Adequado)"
        "\r\n\tOs derivados de \"ter\" seguem a conjuga\xE7\xE3o do verbo primitivo: se ele tiver, se ele mantiver, se ele obtiver, se ele detiver."},
    {13, "0048-"
        "\r\n\tQuando o diretor propor mudan\xE7" "as, a equipe vai discuti-las. (Inadequado)"
        "\r\n\tQuando o diretor propuser mudan\xE7" "as, a equipe vai discuti-las. (Adequado)"
        "\r\n\tDo mesmo modo, os derivados de \"p\xF4r\" e de \"vir\" seguem o verbo primitivo: se ele puser, propuser, compuser; se ele vier, intervier, convier."},
    {14, "0049-"
        "\r\n\tAntes do sol nascer, os pescadores j\xE1 estavam no mar. (Inadequado)"
        "\r\n\tAntes de o sol nascer, os pescadores j\xE1 estavam no mar. (Adequado)"
        "\r\n\tO sujeito de um verbo no infinitivo n\xE3o deve vir contra\xED" "do com a preposi\xE7\xE3o que o antecede. Em \"antes de o sol nascer\", \"o sol\" \xE9 sujeito de \"nascer\", e n\xE3o complemento de \"antes de\"."},
    {14, "0049-"
        "\r\n\tApesar dele ter chegado cedo, n\xE3o conseguiu falar com o gerente. (Inadequado)"
        "\r\n\tApesar de ele ter chegado cedo, n\xE3o conseguiu falar com o gerente. (Adequado)"
        "\r\n\tA regra vale tamb\xE9m para os pronomes: apesar de ele ter chegado, depois de ela sair, no caso de eles aceitarem."},
    {14, "0049-"
        "\r\n\tChegou a hora da empresa mostrar resultados. (Inadequado)"
        "\r\n\tChegou a hora de a empresa mostrar resultados. (Adequado)"
        "\r\n\tSem a contra\xE7\xE3o, fica claro que \"a empresa\" \xE9 sujeito do infinitivo \"mostrar\", e n\xE3o complemento de \"hora\"."},
    {14, "0050-"
        "\r\n\tO professor mandou-os sa\xEDrem da sala. (Inadequado)"
        "\r\n\tO professor mandou-os sair da sala. (Adequado)"
        "\r\n\tDepois dos verbos \"mandar\", \"deixar\", \"fazer\", \"ver\" e \"ouvir\", o infinitivo fica na forma impessoal quando o seu sujeito \xE9 um pronome obl\xEDquo: mandou-os sair, deixe-nos entrar, vi-os chegar."},
    {14, "0050-"
        "\r\n\tDeixe-nos entrarmos, por favor. (Inadequado)"
        "\r\n\tDeixe-nos entrar, por favor. (Adequado)"
        "\r\n\tQuando o sujeito do infinitivo \xE9 um substantivo, a flex\xE3o \xE9 facultativa: deixou os alunos sair, deixou os alunos sa\xEDrem."},
    {14, "0051-"
        "\r\n\tN\xF3s podemos resolvermos isso amanh\xE3. (Inadequado)"
        "\r\n\tN\xF3s podemos resolver isso amanh\xE3. (Adequado)"
        "\r\n\tNa locu\xE7\xE3o verbal, s\xF3 o verbo auxiliar se flexiona; o infinitivo fica na forma impessoal: podemos resolver, vamos estudar, devem chegar."},
    {15, "0052-"
        "\r\n\tVou a farm\xE1" "cia comprar rem\xE9" "dio. (Inadequado)"
        "\r\n\tVou \xE0 farm\xE1" "cia comprar rem\xE9" "dio. (Adequado)"
        "\r\n\tA crase \xE9 a fus\xE3o da preposi\xE7\xE3o \"a\" com o artigo feminino \"a\". Ocorre quando o termo anterior exige a preposi\xE7\xE3o e a palavra seguinte, feminina, admite o artigo. Para conferir, troque a palavra feminina por uma masculina: se aparecer \"ao\", use a crase (vou ao mercado)."},
    {15, "0052-"
        "\r\n\tEntreguei o relat\xF3rio a coordenadora do projeto. (Inadequado)"
        "\r\n\tEntreguei o relat\xF3rio \xE0 coordenadora do projeto. (Adequado)"
        "\r\n\tQuem entrega, entrega algo a algu\xE9m; com o artigo de \"a coordenadora\", forma-se \"\xE0\". Compare com o masculino: entreguei o relat\xF3rio ao coordenador."},
    {15, "0053-"
        "\r\n\tFomos \xE0 p\xE9 at\xE9 a pra\xE7" "a. (Inadequado)"
        "\r\n\tFomos a p\xE9 at\xE9 a pra\xE7" "a. (Adequado)"
        "\r\n\tN\xE3o h\xE1 crase antes de palavra masculina, pois o artigo masculino \xE9 \"o\": a p\xE9, a cavalo, a l\xE1pis, a prazo."},
    {15, "0053-"
        "\r\n\tA loja vende eletrodom\xE9sticos \xE0 prazo. (Inadequado)"
        "\r\n\tA loja vende eletrodom\xE9sticos a prazo. (Adequado)"
        "\r\n\tNas locu\xE7\xF5" "es formadas por palavra masculina, o \"a\" \xE9 apenas preposi\xE7\xE3o: a prazo, a vapor, a car\xE1ter. A exce\xE7\xE3o \xE9 a express\xE3o \"\xE0 moda de\", mesmo quando subentendida."},
    {15, "0054-"
        "\r\n\tA chuva come\xE7ou \xE0 cair de madrugada. (Inadequado)"
        "\r\n\tA chuva come\xE7ou a cair de madrugada. (Adequado)"
        "\r\n\tN\xE3o h\xE1 crase antes de verbo, porque verbo n\xE3o admite artigo: come\xE7ou a cair, voltou a estudar."},
    {15, "0054-"
        "\r\n\tEstamos dispostos \xE0 colaborar com a campanha. (Inadequado)"
        "\r\n\tEstamos dispostos a colaborar com a campanha. (Adequado)"
        "\r\n\tMesmo quando a palavra anterior pede a preposi\xE7\xE3o \"a\", o infinitivo que vem depois recebe s\xF3 a preposi\xE7\xE3o: disposto a colaborar, pronto a ajudar."},
    {15, "0055-"
        "\r\n\tPedro n\xE3o vai \xE0 reuni\xF5" "es longas. (Inadequado)"
        "\r\n\tPedro n\xE3o vai a reuni\xF5" "es longas. (Adequado)"
        "\r\n\tPedro n\xE3o vai \xE0s reuni\xF5" "es de sexta-feira. (Adequado)"
        "\r\n\tUm \"a\" no singular antes de palavra no plural \xE9 s\xF3 preposi\xE7\xE3o e n\xE3o leva o acento grave. Se a palavra estiver determinada, use \"\xE0s\", com preposi\xE7\xE3o e artigo no plural."},
    {16, "0056-"
        "\r\n\tDepois de tr\xEAs meses no navio, os marinheiros voltaram \xE0 terra. (Inadequado)"
        "\r\n\tDepois de tr\xEAs meses no navio, os marinheiros voltaram a terra. (Adequado)"
        "\r\n\tA palavra \"terra\", com o sentido de \"terra firme\", em oposi\xE7\xE3o a \"mar\" ou \"bordo\", n\xE3o admite artigo; por isso, n\xE3o h\xE1 crase: voltaram a terra, desceram a terra."},
    {16, "0056-"
        "\r\n\tDepois de vinte anos, Tiago voltou a terra natal. (Inadequado)"
        "\r\n\tDepois de vinte anos, Tiago voltou \xE0 terra natal. (Adequado)"
        "\r\n\tQuando \"terra\" vem determinada, ou tem o sentido de \"lugar de origem\" ou de \"planeta\", admite artigo e h\xE1 crase: voltou \xE0 terra natal, a nave voltou \xE0 Terra."},
    {16, "0057-"
        "\r\n\tDepois do trabalho, Carla voltou \xE0 casa. (Inadequado)"
        "\r\n\tDepois do trabalho, Carla voltou a casa. (Adequado)"
        "\r\n\tA palavra \"casa\", com o sentido de \"lar\", de resid\xEAncia da pr\xF3pria pessoa, n\xE3o admite artigo; por isso, n\xE3o h\xE1 crase: voltou a casa, chegou a casa cedo."},
    {16, "0057-"
        "\r\n\tFomos a casa de Juliana no domingo. (Inadequado)"
        "\r\n\tFomos \xE0 casa de Juliana no domingo. (Adequado)"
        "\r\n\tQuando \"casa\" vem determinada por um complemento, admite artigo e h\xE1 crase: fomos \xE0 casa de Juliana, voltou \xE0 casa dos pais."},
    {16, "0058-"
        "\r\n\tO restaurante serve bacalhau a portuguesa. (Inadequado)"
        "\r\n\tO restaurante serve bacalhau \xE0 portuguesa. (Adequado)"
        "\r\n\tNa express\xE3o \"\xE0 moda de\", expressa ou subentendida, usa-se a crase, mesmo antes de palavra masculina: bacalhau \xE0 portuguesa, fil\xE9 \xE0 parmegiana, m\xF3veis \xE0 Lu\xEDs XV."},
    {16, "0059-"
        "\r\n\tNas f\xE9rias, viajamos \xE0 Curitiba. (Inadequado)"
        "\r\n\tNas f\xE9rias, viajamos a Curitiba. (Adequado)"
        "\r\n\tAntes de nomes de lugar, s\xF3 h\xE1 crase se o nome admitir artigo. Para conferir, troque o verbo: quem volta \"de\" Curitiba vai \"a\" Curitiba; quem volta \"da\" Bahia vai \"\xE0\" Bahia."},
    {16, "0059-"
        "\r\n\tChegamos a Bahia na sexta-feira. (Inadequado)"
        "\r\n\tChegamos \xE0 Bahia na sexta-feira. (Adequado)"
        "\r\n\tNomes de lugar que pedem artigo, como \"a Bahia\", \"a Argentina\" e \"a Europa\", levam crase. Os que n\xE3o pedem artigo passam a lev\xE1-la quando v\xEAm determinados: fui \xE0 Curitiba da minha inf\xE2ncia."},
    {16, "0060-"
        "\r\n\tCaso \xE0 diretoria aprove o projeto, as obras come\xE7" "am em maio. (Inadequado)"
        "\r\n\tCaso a diretoria aprove o projeto, as obras come\xE7" "am em maio. (Adequado)"
        "\r\n\tQuando \"caso\" \xE9 conjun\xE7\xE3o, com o sentido de \"se\", o \"a\" que vem depois \xE9 artigo do sujeito, e n\xE3o preposi\xE7\xE3o; por isso, n\xE3o h\xE1 crase. Depois de \"caso\", a crase s\xF3 aparece quando ele \xE9 forma do verbo \"casar\" e o \"a\" pertence a uma express\xE3o que a exige: eu me caso \xE0s dez horas."},
    {17, "0061-"
        "\r\n\tA reuni\xE3o come\xE7" "a as dez horas. (Inadequado)"
        "\r\n\tA reuni\xE3o come\xE7" "a \xE0s dez horas. (Adequado)"
        "\r\n\tNa indica\xE7\xE3o de horas determinadas, usa-se a crase: \xE0s dez horas, \xE0s 14h30, \xE0 meia-noite. Compare com o masculino: ao meio-dia."},
    {17, "0061-"
        "\r\n\tO voo para Manaus sai a uma hora da tarde. (Inadequado)"
        "\r\n\tO voo para Manaus sai \xE0 uma hora da tarde. (Adequado)"
        "\r\n\tTamb\xE9m h\xE1 crase em \"\xE0 uma hora\", porque \"uma\", nesse caso, indica a hora, e n\xE3o \xE9 artigo indefinido. Depois de \"desde\", \"ap\xF3s\" e \"entre\", n\xE3o h\xE1 crase: desde as oito, ap\xF3s as dez, entre as duas e as tr\xEAs."},
    {17, "0062-"
        "\r\n\tSa\xEDmos a noite e voltamos as pressas. (Inadequado)"
        "\r\n\tSa\xEDmos \xE0 noite e voltamos \xE0s pressas. (Adequado)"
        "\r\n\tAs locu\xE7\xF5" "es adverbiais formadas por palavra feminina levam crase: \xE0 noite, \xE0 tarde, \xE0s pressas, \xE0s vezes, \xE0 vontade, \xE0 toa."},
    {17, "0062-"
        "\r\n\tAs vezes, o \xF4nibus atrasa a tardinha. (Inadequado)"
        "\r\n\t\xC0s vezes, o \xF4nibus atrasa \xE0 tardinha. (Adequado)"
        "\r\n\tA crase nessas locu\xE7\xF5" "es n\xE3o depende do verbo: \xE9 pr\xF3pria da express\xE3o. N\xE3o confunda a locu\xE7\xE3o com o substantivo acompanhado de artigo: as vezes que fui l\xE1 foram poucas."},
    {17, "0063-"
        "\r\n\tA medida que o prazo se aproxima, aumenta a press\xE3o. (Inadequado)"
        "\r\n\t\xC0 medida que o prazo se aproxima, aumenta a press\xE3o. (Adequado)"
        "\r\n\tAs locu\xE7\xF5" "es prepositivas e conjuncionais formadas por palavra feminina levam crase: \xE0 medida que, \xE0 propor\xE7\xE3o que, \xE0 custa de, \xE0 espera de."},
    {17, "0063-"
        "\r\n\tPaulo ficou a frente da empresa por dez anos. (Inadequado)"
        "\r\n\tPaulo ficou \xE0 frente da empresa por dez anos. (Adequado)"
        "\r\n\tTamb\xE9m levam crase \"\xE0 frente de\", \"\xE0 procura de\", \"\xE0 beira de\" e \"\xE0 maneira de\". N\xE3o h\xE1 crase, por\xE9m, nas locu\xE7\xF5" "es com palavra repetida: cara a cara, frente a frente, gota a gota."},
    {17, "0064-"
        "\r\n\tRefiro-me aquele contrato assinado em mar\xE7o. (Inadequado)"
        "\r\n\tRefiro-me \xE0quele contrato assinado em mar\xE7o. (Adequado)"
        "\r\n\tQuando o termo anterior pede a preposi\xE7\xE3o \"a\" e vem depois dele um dos pronomes \"aquele\", \"aquela\" ou \"aquilo\", a preposi\xE7\xE3o se funde com o \"a\" inicial do pronome: \xE0quele, \xE0quela, \xE0quilo."},
    {17, "0064-"
        "\r\n\tNingu\xE9m deu aten\xE7\xE3o aquilo que Beatriz disse. (Inadequado)"
        "\r\n\tNingu\xE9m deu aten\xE7\xE3o \xE0quilo que Beatriz disse. (Adequado)"
        "\r\n\tPara conferir, troque o pronome por \"este\" ou \"isto\": se aparecer \"a este\" ou \"a isto\", use a crase; se n\xE3o aparecer a preposi\xE7\xE3o, n\xE3o use: vi aquele filme, assisti \xE0quele filme."},
    {18, "0065-"
        "\r\n\tFomos a praia no domingo de manh\xE3. (Inadequado)"
        "\r\n\tFomos \xE0 praia no domingo de manh\xE3. (Adequado)"
        "\r\n\tOs verbos que indicam movimento, como \"ir\", \"voltar\", \"chegar\" e \"levar\", pedem a preposi\xE7\xE3o \"a\". Antes de palavra feminina com artigo, forma-se a crase: fomos \xE0 praia, voltamos \xE0 escola, chegamos \xE0 conclus\xE3o."},
    {18, "0066-"
        "\r\n\tAssistimos a pe\xE7" "a de teatro no s\xE1" "bado. (Inadequado)"
        "\r\n\tAssistimos \xE0 pe\xE7" "a de teatro no s\xE1" "bado. (Adequado)"
        "\r\n\tCom o sentido de \"ver\" ou \"estar presente a\", o verbo \"assistir\" pede a preposi\xE7\xE3o \"a\"; antes de palavra feminina, h\xE1 crase: assistimos \xE0 pe\xE7" "a, assisti \xE0s aulas."},
    {18, "0066-"
        "\r\n\tFernanda aspira a vaga de diretora. (Inadequado)"
        "\r\n\tFernanda aspira \xE0 vaga de diretora. (Adequado)"
        "\r\n\tCom o sentido de \"desejar\", \"pretender\", o verbo \"aspirar\" pede a preposi\xE7\xE3o \"a\": aspira \xE0 vaga, aspira ao cargo. No sentido de \"inspirar\", \"sorver\", n\xE3o pede preposi\xE7\xE3o: aspirou o ar puro."},
    {18, "0066-"
        "\r\n\tO projeto visa a redu\xE7\xE3o dos custos. (Inadequado)"
        "\r\n\tO projeto visa \xE0 redu\xE7\xE3o dos custos. (Adequado)"
        "\r\n\tCom o sentido de \"ter por objetivo\", o verbo \"visar\" pede, na norma tradicional, a preposi\xE7\xE3o \"a\": visa \xE0 redu\xE7\xE3o, visa ao lucro. Nos sentidos de \"mirar\" e de \"p\xF4r o visto\", n\xE3o h\xE1 preposi\xE7\xE3o: visou o alvo, visou o cheque."},
    {18, "0067-"
        "\r\n\tPedi a secret\xE1ria que remarcasse a consulta. (Inadequado)"
        "\r\n\tPedi \xE0 secret\xE1ria que remarcasse a consulta. (Adequado)"
        "\r\n\tQuando a palavra feminina indica a pessoa a quem se pede, se entrega, se comunica ou se envia algo, ela \xE9 objeto indireto e leva a preposi\xE7\xE3o \"a\"; com o artigo, forma-se a crase."},
    {18, "0067-"
        "\r\n\tO pr\xEAmio foi entregue a vencedora do concurso. (Inadequado)"
        "\r\n\tO pr\xEAmio foi entregue \xE0 vencedora do concurso. (Adequado)"
        "\r\n\tSem a crase, a frase pode ficar amb\xEDgua ou sugerir que a palavra feminina \xE9 o sujeito ou o objeto direto. Troque por um masculino para conferir: foi entregue ao vencedor."},
    {18, "0068-"
        "\r\n\tTodos devem obedecer as normas de seguran\xE7" "a. (Inadequado)"
        "\r\n\tTodos devem obedecer \xE0s normas de seguran\xE7" "a. (Adequado)"
        "\r\n\tVerbos transitivos indiretos que pedem a preposi\xE7\xE3o \"a\", como \"obedecer\", \"desobedecer\", \"referir-se\" e \"responder\", levam crase antes de palavra feminina com artigo."},
    {18, "0068-"
        "\r\n\tO diretor referiu-se a proposta da Construtora Pedra Lisa. (Inadequado)"
        "\r\n\tO diretor referiu-se \xE0 proposta da Construtora Pedra Lisa. (Adequado)"
        "\r\n\tQuem se refere, refere-se a alguma coisa; com o artigo de \"a proposta\", forma-se \"\xE0\". Compare com o masculino: referiu-se ao projeto."},
    {19, "0069-"
        "\r\n\tTodos s\xE3o iguais perante \xE0 lei. (Inadequado)"
        "\r\n\tTodos s\xE3o iguais perante a lei. (Adequado)"
        "\r\n\tN\xE3o h\xE1 crase depois de outra preposi\xE7\xE3o, como \"perante\", \"ap\xF3s\", \"desde\", \"durante\", \"mediante\", \"para\" e \"com\", pois o \"a\" que vem depois \xE9 s\xF3 artigo. A exce\xE7\xE3o \xE9 \"at\xE9\", que admite as duas formas: at\xE9 a praia, at\xE9 \xE0 praia."},
    {19, "0069-"
        "\r\n\tA loja fica aberta desde \xE0s oito horas. (Inadequado)"
        "\r\n\tA loja fica aberta desde as oito horas. (Adequado)"
        "\r\n\tCom as horas, a regra \xE9 a mesma: desde as oito, ap\xF3s as dez, marcado para as nove. S\xF3 h\xE1 crase quando a hora completa um termo que pede a preposi\xE7\xE3o \"a\": das oito \xE0s dez."},
    {19, "0070-"
        "\r\n\tEntreguei os documentos \xE0 ela ontem. (Inadequado)"
        "\r\n\tEntreguei os documentos a ela ontem. (Adequado)"
        "\r\n\tN\xE3o h\xE1 crase antes de pronomes pessoais, de tratamento e da maioria dos indefinidos e demonstrativos, porque eles n\xE3o admitem artigo: a ela, a voc\xEA, a Vossa Senhoria, a esta, a qualquer pessoa. Com \"senhora\" e \"senhorita\", que admitem artigo, h\xE1 crase: \xE0 senhora."},
    {19, "0071-"
        "\r\n\tO gerente fez refer\xEAncia \xE0 uma proposta antiga. (Inadequado)"
        "\r\n\tO gerente fez refer\xEAncia a uma proposta antiga. (Adequado)"
        "\r\n\tAntes do artigo indefinido \"uma\" n\xE3o h\xE1 crase, porque o artigo definido n\xE3o se usa antes dele. A exce\xE7\xE3o \xE9 \"\xE0 uma\", na indica\xE7\xE3o de horas."},
    {19, "0071-"
        "\r\n\tA fila aumentava \xE0 cada minuto. (Inadequado)"
        "\r\n\tA fila aumentava a cada minuto. (Adequado)"
        "\r\n\tTamb\xE9m n\xE3o h\xE1 crase antes de \"cada\", \"toda\", \"qualquer\" e \"alguma\": a cada minuto, a toda hora, a qualquer momento."},
    {20, "0072-"
        "\r\n\tAssistimos o jogo pela televis\xE3o. (Inadequado)"
        "\r\n\tAssistimos ao jogo pela televis\xE3o. (Adequado)"
        "\r\n\tCom o sentido de \"ver\" ou \"presenciar\", o verbo \"assistir\" pede a preposi\xE7\xE3o \"a\": assistir ao jogo, assistir ao filme. Com o sentido de \"ajudar\", \"dar assist\xEAncia\", n\xE3o pede preposi\xE7\xE3o: o m\xE9" "dico assistiu o paciente."},
    {20, "0072-"
        "\r\n\tO filme que assistimos ontem foi premiado. (Inadequado)"
        "\r\n\tO filme a que assistimos ontem foi premiado. (Adequado)"
        "\r\n\tA preposi\xE7\xE3o exigida pelo verbo tamb\xE9m aparece antes do pronome relativo: o filme a que assistimos, a pe\xE7" "a a que assisti."},
    {20, "0072-"
        "\r\n\tOs funcion\xE1rios devem obedecer o regulamento. (Inadequado)"
        "\r\n\tOs funcion\xE1rios devem obedecer ao regulamento. (Adequado)"
        "\r\n\tOs verbos \"obedecer\" e \"desobedecer\" pedem a preposi\xE7\xE3o \"a\": obedecer ao regulamento, desobedecer aos pais. Com pronome, usa-se \"lhe\": obede\xE7" "a-lhe."},
    {20, "0073-"
        "\r\n\tA nova regra implica em custos maiores. (Inadequado)"
        "\r\n\tA nova regra implica custos maiores. (Adequado)"
        "\r\n\tCom o sentido de \"acarretar\", \"ter como consequ\xEAncia\", o verbo \"implicar\" \xE9 transitivo direto e n\xE3o pede a preposi\xE7\xE3o \"em\"."},
    {20, "0073-"
        "\r\n\tAna namora com Pedro desde o col\xE9gio. (Inadequado)"
        "\r\n\tAna namora Pedro desde o col\xE9gio. (Adequado)"
        "\r\n\tNa norma culta, o verbo \"namorar\" \xE9 transitivo direto: quem namora, namora algu\xE9m. A constru\xE7\xE3o com \"com\" \xE9 pr\xF3pria da l\xEDngua falada."},
    {20, "0074-"
        "\r\n\tPrefiro mais teatro do que cinema. (Inadequado)"
        "\r\n\tPrefiro teatro a cinema. (Adequado)"
        "\r\n\tO verbo \"preferir\" pede a preposi\xE7\xE3o \"a\" para o segundo termo: prefiro isto \xE0quilo. Evite \"preferir mais\" e \"do que\": a ideia de \"mais\" j\xE1 est\xE1 contida no verbo."},
    {20, "0075-"
        "\r\n\tVou no cinema com Beatriz hoje \xE0 noite. (Inadequado)"
        "\r\n\tVou ao cinema com Beatriz hoje \xE0 noite. (Adequado)"
        "\r\n\tOs verbos que indicam movimento, como \"ir\", \"chegar\" e \"levar\", pedem a preposi\xE7\xE3o \"a\" diante do lugar de destino: vou ao cinema, chegamos ao aeroporto. Com \"ir\" e \"levar\", tamb\xE9m se usa \"para\". O uso de \"em\" \xE9 pr\xF3prio da l\xEDngua falada."},
    {20, "0075-"
        "\r\n\tQuando chegamos no hotel, a chuva j\xE1 tinha parado. (Inadequado)"
        "\r\n\tQuando chegamos ao hotel, a chuva j\xE1 tinha parado. (Adequado)"
        "\r\n\tVerifique se o verbo indica movimento: nesse caso, prefira \"a\" a \"em\". A preposi\xE7\xE3o \"em\" indica o lugar onde se est\xE1: estamos no hotel, moramos na cidade."},
    {21, "0076-"
        "\r\n\tSepare os documentos referentes do contrato. (Inadequado)"
        "\r\n\tSepare os documentos referentes ao contrato. (Adequado)"
        "\r\n\tAdjetivos como \"referente\", \"relativo\", \"pertencente\", \"alusivo\" e \"anterior\" pedem a preposi\xE7\xE3o \"a\": referentes ao contrato, pertencentes \xE0 empresa, anterior \xE0 reforma."},
    {21, "0076-"
        "\r\n\tO paciente foi submetido em uma nova cirurgia. (Inadequado)"
        "\r\n\tO paciente foi submetido a uma nova cirurgia. (Adequado)"
        "\r\n\tO verbo \"submeter\" e o partic\xEDpio \"submetido\" pedem a preposi\xE7\xE3o \"a\": submeter o projeto \xE0 diretoria, ser submetido a uma cirurgia."},
    {21, "0077-"
        "\r\n\tO carro de Paulo \xE9 igual que o meu. (Inadequado)"
        "\r\n\tO carro de Paulo \xE9 igual ao meu. (Adequado)"
        "\r\n\tO adjetivo \"igual\" pede a preposi\xE7\xE3o \"a\": igual ao meu, iguais aos anteriores. A constru\xE7\xE3o com \"que\" \xE9 pr\xF3pria da l\xEDngua falada."},
    {21, "0077-"
        "\r\n\tA proposta atual \xE9 semelhante com a do ano passado. (Inadequado)"
        "\r\n\tA proposta atual \xE9 semelhante \xE0 do ano passado. (Adequado)"
        "\r\n\tO adjetivo \"semelhante\" tamb\xE9m pede a preposi\xE7\xE3o \"a\": semelhante \xE0 do ano passado, semelhantes aos primeiros."},
    {21, "0078-"
        "\r\n\t\xC9 prefer\xEDvel viajar de dia do que viajar de noite. (Inadequado)"
        "\r\n\t\xC9 prefer\xEDvel viajar de dia a viajar de noite. (Adequado)"
        "\r\n\tO adjetivo \"prefer\xEDvel\", como o verbo \"preferir\", pede a preposi\xE7\xE3o \"a\" para o segundo termo da compara\xE7\xE3o, e n\xE3o \"do que\"."},
    {21, "0078-"
        "\r\n\tPara a equipe, \xE9 mais prefer\xEDvel adiar a entrega. (Inadequado)"
        "\r\n\tPara a equipe, \xE9 prefer\xEDvel adiar a entrega. (Adequado)"
        "\r\n\t\"Prefer\xEDvel\" j\xE1 significa \"que deve ser preferido\"; por isso, n\xE3o se usa com \"mais\", \"menos\" ou \"muito\"."},
    {22, "0079-"
        "\r\n\tOnde voc\xEA vai com tanta pressa? (Inadequado)"
        "\r\n\tAonde voc\xEA vai com tanta pressa? (Adequado)"
        "\r\n\t\"Aonde\" (a + onde) indica dire\xE7\xE3o e se usa com verbos de movimento que pedem a preposi\xE7\xE3o \"a\": aonde voc\xEA vai, aonde chegaremos."},
    {22, "0079-"
        "\r\n\tAonde fica a sede da Editora Caravela? (Inadequado)"
        "\r\n\tOnde fica a sede da Editora Caravela? (Adequado)"
        "\r\n\t\"Onde\" indica o lugar em que algo est\xE1 ou acontece e se usa com verbos que n\xE3o indicam movimento: onde fica, onde mora, onde est\xE3o."},
    {22, "0080-"
        "\r\n\tA reuni\xE3o onde se decidiu a fus\xE3o durou tr\xEAs horas. (Inadequado)"
        "\r\n\tA reuni\xE3o em que se decidiu a fus\xE3o durou tr\xEAs horas. (Adequado)"
        "\r\n\tComo pronome relativo, \"onde\" deve referir-se apenas a lugar. Para tempo, situa\xE7\xE3o ou fato, use \"em que\" ou \"na qual\": a reuni\xE3o em que se decidiu, a \xE9poca em que viv\xED" "amos."},
    {22, "0080-"
        "\r\n\tFoi um per\xEDodo onde todos trabalharam muito. (Inadequado)"
        "\r\n\tFoi um per\xEDodo em que todos trabalharam muito. (Adequado)"
        "\r\n\tPara conferir, troque \"onde\" por \"no lugar em que\": se a frase perder o sentido, use \"em que\", \"no qual\" ou \"na qual\"."},
    {23, "0081-"
        "\r\n\tN\xE3o esque\xE7" "a-se de trancar a porta. (Inadequado)"
        "\r\n\tN\xE3o se esque\xE7" "a de trancar a porta. (Adequado)"
        "\r\n\tAs palavras de sentido negativo, como \"n\xE3o\", \"nunca\", \"jamais\", \"ningu\xE9m\" e \"nada\", atraem o pronome obl\xEDquo para antes do verbo (pr\xF3" "clise)."},
    {23, "0081-"
        "\r\n\tNunca disseram-me a verdade sobre o caso. (Inadequado)"
        "\r\n\tNunca me disseram a verdade sobre o caso. (Adequado)"
        "\r\n\tCom as palavras negativas, a pr\xF3" "clise \xE9 obrigat\xF3ria na norma culta: nunca me disseram, jamais o vi, ningu\xE9m se mexeu."},
    {23, "0082-"
        "\r\n\tO livro que emprestaram-me est\xE1 na estante. (Inadequado)"
        "\r\n\tO livro que me emprestaram est\xE1 na estante. (Adequado)"
        "\r\n\tOs pronomes relativos, como \"que\", \"quem\", \"onde\" e \"cujo\", atraem o pronome obl\xEDquo para antes do verbo."},
    {23, "0082-"
        "\r\n\tQuando encontrei-o, j\xE1 era tarde. (Inadequado)"
        "\r\n\tQuando o encontrei, j\xE1 era tarde. (Adequado)"
        "\r\n\tAs conjun\xE7\xF5" "es subordinativas, como \"quando\", \"se\", \"porque\", \"embora\" e \"que\", tamb\xE9m atraem o pronome: quando o encontrei, se me disserem, embora te conhe\xE7" "a."},
    {23, "0083-"
        "\r\n\tAna sempre ajudou-me nos estudos. (Inadequado)"
        "\r\n\tAna sempre me ajudou nos estudos. (Adequado)"
        "\r\n\tOs adv\xE9rbios que v\xEAm antes do verbo sem v\xEDrgula, como \"sempre\", \"j\xE1\", \"ainda\", \"aqui\" e \"talvez\", atraem o pronome obl\xEDquo. Se houver v\xEDrgula depois do adv\xE9rbio, usa-se a \xEAnclise: aqui, vende-se de tudo."},
    {23, "0083-"
        "\r\n\tAlgu\xE9m chamou-me pelo nome. (Inadequado)"
        "\r\n\tAlgu\xE9m me chamou pelo nome. (Adequado)"
        "\r\n\tOs pronomes indefinidos, como \"algu\xE9m\", \"tudo\", \"todos\", \"pouco\" e \"muito\", tamb\xE9m atraem o pronome para antes do verbo: algu\xE9m me chamou, tudo se resolveu."},
    {23, "0084-"
        "\r\n\tEm tratando-se de prazos, toda aten\xE7\xE3o \xE9 pouca. (Inadequado)"
        "\r\n\tEm se tratando de prazos, toda aten\xE7\xE3o \xE9 pouca. (Adequado)"
        "\r\n\tQuando o ger\xFAndio vem precedido da preposi\xE7\xE3o \"em\", o pronome obl\xEDquo fica antes do verbo: em se tratando, em se falando."},
    {24, "0085-"
        "\r\n\tMe disseram que a loja fechou. (Inadequado)"
        "\r\n\tDisseram-me que a loja fechou. (Adequado)"
        "\r\n\tNa norma culta escrita, n\xE3o se inicia frase com pronome obl\xEDquo \xE1tono. Quando n\xE3o h\xE1 palavra que o atraia, o pronome fica depois do verbo (\xEAnclise)."},
    {24, "0085-"
        "\r\n\tSe puder, me ligue amanh\xE3 cedo. (Inadequado)"
        "\r\n\tSe puder, ligue-me amanh\xE3 cedo. (Adequado)"
        "\r\n\tDepois de v\xEDrgula ou de outra pausa, tamb\xE9m se prefere a \xEAnclise: ligue-me, avise-nos, entregue-lhe."},
    {24, "0086-"
        "\r\n\tFarei-te uma visita no domingo. (Inadequado)"
        "\r\n\tFar-te-ei uma visita no domingo. (Adequado)"
        "\r\n\tCom o verbo no futuro do presente ou no futuro do pret\xE9rito, n\xE3o se usa a \xEAnclise. Se n\xE3o houver palavra atrativa, o pronome fica no meio do verbo (mes\xF3" "clise): far-te-ei, dir-se-ia, entreg\xE1-lo-emos."},
    {24, "0086-"
        "\r\n\tDiria-se que a crise passou. (Inadequado)"
        "\r\n\tDir-se-ia que a crise passou. (Adequado)"
        "\r\n\tHavendo palavra atrativa antes do verbo, use a pr\xF3" "clise: n\xE3o se diria, ningu\xE9m te far\xE1 mal. A mes\xF3" "clise \xE9 pr\xF3pria da linguagem formal; na escrita corrente, prefira constru\xE7\xF5" "es que a evitem."},
    {24, "0087-"
        "\r\n\tO diretor tinha avisado-nos da mudan\xE7" "a. (Inadequado)"
        "\r\n\tO diretor tinha-nos avisado da mudan\xE7" "a. (Adequado)"
        "\r\n\tO diretor nos tinha avisado da mudan\xE7" "a. (Adequado)"
        "\r\n\tN\xE3o se usa pronome obl\xEDquo depois de partic\xEDpio. Na locu\xE7\xE3o com partic\xEDpio, o pronome fica junto do verbo auxiliar, antes ou depois dele."},
    {24, "0088-"
        "\r\n\tVamos fazer-o hoje mesmo. (Inadequado)"
        "\r\n\tVamos faz\xEA-lo hoje mesmo. (Adequado)"
        "\r\n\tQuando o verbo termina em \"-r\", \"-s\" ou \"-z\", essas letras caem, e os pronomes \"o\", \"a\", \"os\", \"as\" tomam as formas \"lo\", \"la\", \"los\", \"las\": faz\xEA-lo, encontr\xE1-la, di-lo, fi-los."},
    {24, "0088-"
        "\r\n\tQuando os convidados chegaram, os donos da casa receberam-os na porta. (Inadequado)"
        "\r\n\tQuando os convidados chegaram, os donos da casa receberam-nos na porta. (Adequado)"
        "\r\n\tDepois de forma verbal terminada em som nasal (\"-m\", \"-\xE3o\", \"-\xF5" "e\"), os pronomes \"o\", \"a\", \"os\", \"as\" tomam as formas \"no\", \"na\", \"nos\", \"nas\": receberam-nos, d\xE3o-na, p\xF5" "e-no."},
    {25, "0089-"
        "\r\n\tMarcos trouxe o livro para mim ler. (Inadequado)"
        "\r\n\tMarcos trouxe o livro para eu ler. (Adequado)"
        "\r\n\tQuando o pronome \xE9 sujeito de um verbo no infinitivo, usa-se a forma reta \"eu\", mesmo depois de preposi\xE7\xE3o: para eu ler, para eu fazer."},
    {25, "0089-"
        "\r\n\tIsso fica entre eu e voc\xEA. (Inadequado)"
        "\r\n\tIsso fica entre mim e voc\xEA. (Adequado)"
        "\r\n\tDepois de preposi\xE7\xE3o, quando o pronome n\xE3o \xE9 sujeito de verbo, usam-se as formas obl\xEDquas t\xF4nicas \"mim\" e \"ti\": entre mim e voc\xEA, para mim, sem ti."},
    {25, "0090-"
        "\r\n\tVi ele ontem na padaria. (Inadequado)"
        "\r\n\tVi-o ontem na padaria. (Adequado)"
        "\r\n\tNa norma culta escrita, os pronomes retos (\"ele\", \"ela\", \"eles\", \"elas\") n\xE3o funcionam como objeto direto. Usam-se os obl\xEDquos \xE1tonos \"o\", \"a\", \"os\", \"as\"."},
    {25, "0090-"
        "\r\n\tConvidamos ela para a festa da empresa. (Inadequado)"
        "\r\n\tConvidamo-la para a festa da empresa. (Adequado)"
        "\r\n\tDepois de forma verbal terminada em \"-s\", o \"s\" cai, e o pronome toma a forma \"la\": convidamo-la, encontramo-lo."},
    {25, "0091-"
        "\r\n\tEu lhe conhe\xE7o desde crian\xE7" "a. (Inadequado)"
        "\r\n\tEu o conhe\xE7o desde crian\xE7" "a. (Adequado)"
        "\r\n\tO pronome \"lhe\" corresponde a \"a ele\" ou \"a ela\" e s\xF3 funciona como objeto indireto. Com verbos transitivos diretos, como \"conhecer\", \"ver\", \"amar\" e \"convidar\", use \"o\" ou \"a\"."},
    {25, "0092-"
        "\r\n\tPreciso falar consigo, Ana. (Inadequado)"
        "\r\n\tPreciso falar com voc\xEA, Ana. (Adequado)"
        "\r\n\tOs pronomes \"si\" e \"consigo\" s\xE3o reflexivos: referem-se ao pr\xF3prio sujeito da ora\xE7\xE3o (ele s\xF3 pensa em si; ela levou o filho consigo). Para falar com a pessoa a quem se dirige a palavra, use \"com voc\xEA\" ou \"com o senhor\"."},
    {25, "0093-"
        "\r\n\tN\xF3s se encontramos na entrada do teatro. (Inadequado)"
        "\r\n\tN\xF3s nos encontramos na entrada do teatro. (Adequado)"
        "\r\n\tO pronome reflexivo concorda com o sujeito: eu me, tu te, ele se, n\xF3s nos, v\xF3s vos, eles se. O pronome \"se\" s\xF3 se usa com a terceira pessoa, inclusive com \"voc\xEA\" e \"voc\xEAs\"."},
    {25, "0093-"
        "\r\n\tEu se arrependi de n\xE3o ter ido. (Inadequado)"
        "\r\n\tEu me arrependi de n\xE3o ter ido. (Adequado)"
        "\r\n\tCom \"eu\", o pronome reflexivo \xE9 \"me\"; com \"n\xF3s\", \xE9 \"nos\". O mesmo vale para as formas t\xF4nicas: eu falo comigo, ele fala consigo, n\xF3s falamos conosco."},
    {26, "0094-"
        "\r\n\tEste \xE9 o autor cujo o livro ganhou o pr\xEAmio. (Inadequado)"
        "\r\n\tEste \xE9 o autor cujo livro ganhou o pr\xEAmio. (Adequado)"
        "\r\n\tO pronome relativo \"cujo\" n\xE3o admite artigo depois dele: cujo livro, cuja casa, cujos filhos. Ele concorda com o substantivo que o segue, e n\xE3o com o antecedente."},
    {26, "0094-"
        "\r\n\tVisitamos a empresa que o dono viajou para o exterior. (Inadequado)"
        "\r\n\tVisitamos a empresa cujo dono viajou para o exterior. (Adequado)"
        "\r\n\tPara indicar posse, use \"cujo\", que equivale a \"do qual\", \"da qual\" ou \"de quem\", e n\xE3o \"que\" seguido de artigo."},
    {26, "0095-"
        "\r\n\tAntes de entrar no elevador, verifique se o mesmo est\xE1 parado neste andar. (Inadequado)"
        "\r\n\tAntes de entrar no elevador, verifique se ele est\xE1 parado neste andar. (Adequado)"
        "\r\n\tEvite usar \"o mesmo\", \"a mesma\" e suas flex\xF5" "es para retomar um termo j\xE1 citado, no lugar de um pronome pessoal ou possessivo. Use \"ele\", \"ela\", \"seu\", \"sua\" ou simplesmente omita o termo."},
    {26, "0096-"
        "\r\n\tO problema \xE9 esse: falta dinheiro para terminar a obra. (Inadequado)"
        "\r\n\tO problema \xE9 este: falta dinheiro para terminar a obra. (Adequado)"
        "\r\n\tUse \"este\", \"esta\" e \"isto\" para o que ainda vai ser mencionado; use \"esse\", \"essa\" e \"isso\" para retomar o que j\xE1 foi dito: falta dinheiro; esse \xE9 o problema."},
    {26, "0097-"
        "\r\n\tO filme que eu mais gosto \xE9 uma com\xE9" "dia. (Inadequado)"
        "\r\n\tO filme de que eu mais gosto \xE9 uma com\xE9" "dia. (Adequado)"
        "\r\n\tQuando o verbo da ora\xE7\xE3o pede preposi\xE7\xE3o, ela deve vir antes do pronome relativo: o filme de que gosto (gostar de), a cidade em que moro (morar em)."},
    {26, "0097-"
        "\r\n\tA pessoa que falei ontem \xE9 a nova diretora. (Inadequado)"
        "\r\n\tA pessoa de quem falei ontem \xE9 a nova diretora. (Adequado)"
        "\r\n\tCom refer\xEAncia a pessoas, pode-se usar \"quem\", sempre precedido de preposi\xE7\xE3o: a pessoa de quem falei, o amigo a quem recorri, a colega com quem viajei."},
    {27, "0098-"
        "\r\n\tPara efeitos de c\xE1lculo, considere o valor bruto. (Inadequado)"
        "\r\n\tPara efeito de c\xE1lculo, considere o valor bruto. (Adequado)"
        "\r\n\tAs locu\xE7\xF5" "es prepositivas t\xEAm forma fixa e n\xE3o admitem elementos no plural: para efeito de, a t\xEDtulo de, em rela\xE7\xE3o a, com respeito a."},
    {27, "0098-"
        "\r\n\tA t\xEDtulos de exemplo, citamos tr\xEAs casos. (Inadequado)"
        "\r\n\tA t\xEDtulo de exemplo, citamos tr\xEAs casos. (Adequado)"
        "\r\n\tMesmo quando o termo seguinte est\xE1 no plural, a locu\xE7\xE3o fica no singular: a t\xEDtulo de exemplos, a t\xEDtulo de esclarecimento."},
    {27, "0099-"
        "\r\n\t\xC0 medida em que os pedidos chegam, a equipe os separa. (Inadequado)"
        "\r\n\t\xC0 medida que os pedidos chegam, a equipe os separa. (Adequado)"
        "\r\n\t\"\xC0 medida que\" indica propor\xE7\xE3o, com o sentido de \"\xE0 propor\xE7\xE3o que\", e n\xE3o leva \"em\": \xE0 medida que o tempo passa."},
    {27, "0099-"
        "\r\n\tNa medida que a empresa cresce, precisa de mais espa\xE7o. (Inadequado)"
        "\r\n\tNa medida em que a empresa cresce, precisa de mais espa\xE7o. (Adequado)"
        "\r\n\t\"Na medida em que\" indica causa, com o sentido de \"tendo em vista que\", e sempre leva \"em\". N\xE3o misture as duas locu\xE7\xF5" "es."},
    {27, "0100-"
        "\r\n\tApesar que o dia estava nublado, fomos \xE0 praia. (Inadequado)"
        "\r\n\tApesar de que o dia estava nublado, fomos \xE0 praia. (Adequado)"
        "\r\n\tA locu\xE7\xE3o conjuncional \xE9 \"apesar de que\", com a preposi\xE7\xE3o \"de\". Tamb\xE9m se pode usar \"embora\", com o verbo no subjuntivo: embora o dia estivesse nublado."},
    {27, "0101-"
        "\r\n\tFique atento, de maneiras que nada saia errado. (Inadequado)"
        "\r\n\tFique atento, de maneira que nada saia errado. (Adequado)"
        "\r\n\tNas locu\xE7\xF5" "es \"de maneira que\", \"de modo que\", \"de forma que\" e \"de sorte que\", o substantivo fica sempre no singular."},
    {27, "0101-"
        "\r\n\tPaulo viveu \xE0s custas dos pais at\xE9 os trinta anos. (Inadequado)"
        "\r\n\tPaulo viveu \xE0 custa dos pais at\xE9 os trinta anos. (Adequado)"
        "\r\n\tA forma tradicional da locu\xE7\xE3o \xE9 \"\xE0 custa de\", no singular. O plural \"custas\" designa, na linguagem jur\xED" "dica, as despesas de um processo."},
    {28, "0102-"
        "\r\n\tPorque voc\xEA n\xE3o veio \xE0 reuni\xE3o? (Inadequado)"
        "\r\n\tPor que voc\xEA n\xE3o veio \xE0 reuni\xE3o? (Adequado)"
        "\r\n\tNas perguntas, diretas ou indiretas, usa-se \"por que\", separado: \"Por que voc\xEA n\xE3o veio?\", \"Quero saber por que voc\xEA n\xE3o veio.\""},
    {28, "0102-"
        "\r\n\tNingu\xE9m entendeu o por qu\xEA da demiss\xE3o. (Inadequado)"
        "\r\n\tNingu\xE9m entendeu o porqu\xEA da demiss\xE3o. (Adequado)"
        "\r\n\t\"Porqu\xEA\", junto e com acento, \xE9 substantivo, significa \"motivo\" e vem acompanhado de artigo ou de outro determinante: o porqu\xEA, um porqu\xEA, os porqu\xEAs. No fim de frase, usa-se \"por qu\xEA\": voc\xEA saiu por qu\xEA?"},
    {28, "0102-"
        "\r\n\tSa\xED mais cedo por que estava cansado. (Inadequado)"
        "\r\n\tSa\xED mais cedo porque estava cansado. (Adequado)"
        "\r\n\t\"Porque\", junto e sem acento, \xE9 conjun\xE7\xE3o e introduz uma causa ou uma explica\xE7\xE3o; pode ser trocado por \"pois\"."},
    {28, "0103-"
        "\r\n\tJuliana queria viajar, mais n\xE3o conseguiu folga. (Inadequado)"
        "\r\n\tJuliana queria viajar, mas n\xE3o conseguiu folga. (Adequado)"
        "\r\n\t\"Mas\" \xE9 conjun\xE7\xE3o e indica oposi\xE7\xE3o; equivale a \"por\xE9m\". \"Mais\" indica quantidade ou intensidade e se op\xF5" "e a \"menos\": mais tempo, mais bonito."},
    {28, "0104-"
        "\r\n\tRafael n\xE3o \xE9 um mal aluno; s\xF3 est\xE1 desatento. (Inadequado)"
        "\r\n\tRafael n\xE3o \xE9 um mau aluno; s\xF3 est\xE1 desatento. (Adequado)"
        "\r\n\t\"Mau\" \xE9 adjetivo, op\xF5" "e-se a \"bom\" e acompanha substantivos: mau aluno, mau humor, mau tempo."},
    {28, "0104-"
        "\r\n\tA equipe se comportou mau durante a viagem. (Inadequado)"
        "\r\n\tA equipe se comportou mal durante a viagem. (Adequado)"
        "\r\n\t\"Mal\" \xE9 adv\xE9rbio, op\xF5" "e-se a \"bem\" e tamb\xE9m pode ser substantivo (o mal) ou conjun\xE7\xE3o (mal chegou, saiu). Para conferir, troque por \"bem\" ou por \"bom\": se couber \"bem\", use \"mal\"; se couber \"bom\", use \"mau\"."},
    {28, "0105-"
        "\r\n\tMarcos estudou \xE0 noite afim de passar no concurso. (Inadequado)"
        "\r\n\tMarcos estudou \xE0 noite a fim de passar no concurso. (Adequado)"
        "\r\n\t\"A fim de\", separado, indica finalidade e equivale a \"para\". \"Afim\", junto, \xE9 adjetivo e significa \"semelhante\", \"que tem afinidade\": l\xEDnguas afins, parentes afins."},
    {28, "0106-"
        "\r\n\tAo inv\xE9s de viajar de \xF4nibus, Helena foi de carro. (Inadequado)"
        "\r\n\tEm vez de viajar de \xF4nibus, Helena foi de carro. (Adequado)"
        "\r\n\t\"Ao inv\xE9s de\" significa \"ao contr\xE1rio de\" e s\xF3 se usa com ideias opostas: ao inv\xE9s de subir, desceu. Para indicar substitui\xE7\xE3o, use \"em vez de\", que significa \"no lugar de\"."},
    {28, "0107-"
        "\r\n\tA proposta veio de encontro aos nossos interesses, e todos a aprovaram. (Inadequado)"
        "\r\n\tA proposta veio ao encontro dos nossos interesses, e todos a aprovaram. (Adequado)"
        "\r\n\t\"Ao encontro de\" indica concord\xE2ncia ou aproxima\xE7\xE3o; \"de encontro a\" indica oposi\xE7\xE3o ou choque: o carro foi de encontro ao muro."},
    {29, "0108-"
        "\r\n\tQuando o alarme tocou, todos sa\xEDram para fora do pr\xE9" "dio. (Inadequado)"
        "\r\n\tQuando o alarme tocou, todos sa\xEDram do pr\xE9" "dio. (Adequado)"
        "\r\n\t\xC9 redundante usar \"para fora\" depois de \"sair\", \"para dentro\" depois de \"entrar\", \"para cima\" depois de \"subir\" e \"para baixo\" depois de \"descer\": a dire\xE7\xE3o j\xE1 est\xE1 no sentido do verbo."},
    {29, "0108-"
        "\r\n\tEntre para dentro, que vai chover. (Inadequado)"
        "\r\n\tEntre, que vai chover. (Adequado)"
        "\r\n\tSe for preciso indicar o lugar, use um complemento que acrescente informa\xE7\xE3o: entre na sala, suba ao terceiro andar, des\xE7" "a do \xF4nibus."},
    {29, "0109-"
        "\r\n\tH\xE1 dez anos atr\xE1s, a empresa tinha apenas tr\xEAs funcion\xE1rios. (Inadequado)"
        "\r\n\tH\xE1 dez anos, a empresa tinha apenas tr\xEAs funcion\xE1rios. (Adequado)"
        "\r\n\tDez anos atr\xE1s, a empresa tinha apenas tr\xEAs funcion\xE1rios. (Adequado)"
        "\r\n\tO verbo \"haver\" j\xE1 indica tempo passado; por isso, \xE9 redundante acrescentar \"atr\xE1s\". Use uma palavra ou a outra."},
    {29, "0110-"
        "\r\n\tO elo de liga\xE7\xE3o entre as duas equipes \xE9 a coordenadora. (Inadequado)"
        "\r\n\tO elo entre as duas equipes \xE9 a coordenadora. (Adequado)"
        "\r\n\tEvite as repeti\xE7\xF5" "es de sentido que nada acrescentam \xE0 frase: elo de liga\xE7\xE3o, encarar de frente, planejar antecipadamente, fato real, surpresa inesperada."},
    {29, "0110-"
        "\r\n\tN\xE3o temos outra alternativa sen\xE3o adiar o lan\xE7" "amento. (Inadequado)"
        "\r\n\tN\xE3o temos alternativa sen\xE3o adiar o lan\xE7" "amento. (Adequado)"
        "\r\n\tEm rigor, \"alternativa\" j\xE1 indica a escolha entre duas ou mais possibilidades; por isso, \"outra alternativa\" costuma ser redundante. O mesmo vale para \"principal protagonista\" e \"conviver juntos\"."},
    {29, "0111-"
        "\r\n\tO jogo foi decidido no apagar das luzes. (Inadequado)"
        "\r\n\tO jogo foi decidido nos \xFAltimos minutos. (Adequado)"
        "\r\n\tClich\xEAs e chav\xF5" "es s\xE3o express\xF5" "es desgastadas pelo uso, que empobrecem o texto e o tornam previs\xEDvel. Prefira dizer a mesma coisa de forma simples e direta."},
    {29, "0111-"
        "\r\n\tAos trancos e barrancos, a obra da nova sede chegou ao fim. (Inadequado)"
        "\r\n\tCom muita dificuldade, a obra da nova sede chegou ao fim. (Adequado)"
        "\r\n\tOutros chav\xF5" "es que conv\xE9m evitar: \"a cada dia que passa\", \"correr atr\xE1s do preju\xEDzo\", \"dar o pontap\xE9 inicial\", \"chegar a um denominador comum\"."},
    {30, "0112-"
        "\r\n\tN\xE3o \xE9 cousa f\xE1" "cil fechar o balan\xE7o em dois dias. (Inadequado)"
        "\r\n\tN\xE3o \xE9 coisa f\xE1" "cil fechar o balan\xE7o em dois dias. (Adequado)"
        "\r\n\t\"Cousa\" \xE9 forma antiga de \"coisa\" e hoje s\xF3 aparece em textos de inten\xE7\xE3o arcaizante. Na escrita atual, use \"coisa\"."},
    {30, "0112-"
        "\r\n\tA empresa completou cincoenta anos em mar\xE7o. (Inadequado)"
        "\r\n\tA empresa completou cinquenta anos em mar\xE7o. (Adequado)"
        "\r\n\tO numeral \xE9 \"cinquenta\", com \"qu\", sem trema desde o Acordo Ortogr\xE1" "fico. A forma \"cincoenta\" \xE9 antiga e n\xE3o se usa mais."},
    {30, "0113-"
        "\r\n\tA Construtora Pedra Lisa recebeu um investimento vultuoso. (Inadequado)"
        "\r\n\tA Construtora Pedra Lisa recebeu um investimento vultoso. (Adequado)"
        "\r\n\t\"Vultoso\" significa \"volumoso\", \"de grande vulto\": quantia vultosa, investimento vultoso. \"Vultuoso\" \xE9 termo m\xE9" "dico e significa \"inchado\", \"de rosto vermelho e congestionado\"."},
    {30, "0113-"
        "\r\n\tO erro passou desapercebido na revis\xE3o. (Inadequado)"
        "\r\n\tO erro passou despercebido na revis\xE3o. (Adequado)"
        "\r\n\t\"Despercebido\" significa \"que n\xE3o foi notado\". Na norma tradicional, \"desapercebido\" significa \"desprevenido\", \"desprovido\": o viajante estava desapercebido de dinheiro."},
    {30, "0114-"
        "\r\n\tS\xEDlvia comeu arroz, feij\xE3o e ovo estalado no almo\xE7o. (Inadequado)"
        "\r\n\tS\xEDlvia comeu arroz, feij\xE3o e ovo estrelado no almo\xE7o. (Adequado)"
        "\r\n\tO ovo frito inteiro, com a gema vis\xEDvel no centro, \xE9 \"ovo estrelado\", pela semelhan\xE7" "a com uma estrela. \"Estalado\" vem de \"estalar\" e significa \"que deu estalo\"."},
    {30, "0114-"
        "\r\n\tO condom\xEDnio tem vinte casas germinadas. (Inadequado)"
        "\r\n\tO condom\xEDnio tem vinte casas geminadas. (Adequado)"
        "\r\n\tCasas constru\xED" "das lado a lado, com uma parede em comum, s\xE3o \"geminadas\" (de \"g\xEAmeo\"). \"Germinado\" vem de \"germinar\" e se refere \xE0s sementes que brotaram."},
    {30, "0115-"
        "\r\n\tO caus\xED" "dico foi ao nosoc\xF4mio visitar o cliente. (Inadequado)"
        "\r\n\tO advogado foi ao hospital visitar o cliente. (Adequado)"
        "\r\n\tPalavras raras ou rebuscadas tornam o texto pedante e dif\xED" "cil de ler. Prefira as formas comuns: advogado (e n\xE3o caus\xED" "dico), hospital (e n\xE3o nosoc\xF4mio), futebol (e n\xE3o ludop\xE9" "dio)."},
    {30, "0115-"
        "\r\n\tO alcaide fez uma longa alocu\xE7\xE3o aos edis. (Inadequado)"
        "\r\n\tO prefeito fez um longo discurso aos vereadores. (Adequado)"
        "\r\n\tOutros exemplos: prefeito (e n\xE3o alcaide ou burgomestre), vereador (e n\xE3o edil), discurso (e n\xE3o alocu\xE7\xE3o), al\xE9m disso (e n\xE3o outrossim)."},
    {31, "0116-"
        "\r\n\tA Padaria Flor do Trigo agora faz delivery de p\xE3" "es e bolos. (Inadequado)"
        "\r\n\tA Padaria Flor do Trigo agora faz entrega em domic\xEDlio de p\xE3" "es e bolos. (Adequado)"
        "\r\n\tEvite palavras estrangeiras quando h\xE1 equivalente de uso corrente em portugu\xEAs: entrega em domic\xEDlio (delivery), retorno ou avalia\xE7\xE3o (feedback), reuni\xE3o (meeting), desempenho (performance), padr\xE3o (standard)."},
    {31, "0116-"
        "\r\n\tO gerente pediu um feedback sobre a performance da equipe. (Inadequado)"
        "\r\n\tO gerente pediu uma avalia\xE7\xE3o sobre o desempenho da equipe. (Adequado)"
        "\r\n\tO estrangeirismo pode ser usado quando n\xE3o h\xE1 equivalente ou quando o termo estrangeiro \xE9 o mais conhecido na \xE1rea; nesse caso, destaque-o no texto com it\xE1lico ou aspas."},
    {31, "0117-"
        "\r\n\tDepois do jantar, serviram whisky e cognac. (Inadequado)"
        "\r\n\tDepois do jantar, serviram u\xEDsque e conhaque. (Adequado)"
        "\r\n\tMuitas palavras estrangeiras j\xE1 t\xEAm forma aportuguesada registrada nos dicion\xE1rios, e \xE9 ela que se deve usar: u\xEDsque, conhaque, chique, tar\xF4, tchau, carat\xEA."},
    {31, "0117-"
        "\r\n\tBeatriz bateu o record da prova e pediu o menu para comemorar. (Inadequado)"
        "\r\n\tBeatriz bateu o recorde da prova e pediu o card\xE1pio para comemorar. (Adequado)"
        "\r\n\tTamb\xE9m se usam as formas portuguesas \"recorde\" (record), \"card\xE1pio\" (menu) e \"primeiro-ministro\" (premier). Note que \"recorde\" \xE9 parox\xEDtona: a s\xEDlaba t\xF4nica \xE9 \"cor\"."},
    {31, "0118-"
        "\r\n\tDepois do corner, o juiz marcou off-side. (Inadequado)"
        "\r\n\tDepois do escanteio, o juiz marcou impedimento. (Adequado)"
        "\r\n\tOs termos do futebol j\xE1 t\xEAm forma portuguesa consagrada: escanteio (corner), impedimento (off-side), p\xEAnalti (penalty), gol (goal)."},
    {31, "0118-"
        "\r\n\tVamos passar o week-end na praia. (Inadequado)"
        "\r\n\tVamos passar o fim de semana na praia. (Adequado)"
        "\r\n\tEm lugar de \"week-end\", use \"fim de semana\", sem h\xED" "fen, como manda o Acordo Ortogr\xE1" "fico."},
    {32, "0119-"
        "\r\n\tOs alunos do terceiro ano, fizeram a prova ontem. (Inadequado)"
        "\r\n\tOs alunos do terceiro ano fizeram a prova ontem. (Adequado)"
        "\r\n\tN\xE3o se separa com v\xEDrgula o sujeito do verbo, nem o verbo de seus complementos, mesmo quando o sujeito \xE9 longo."},
    {32, "0119-"
        "\r\n\tO diretor que assumiu o cargo no ano passado, reformou toda a escola. (Inadequado)"
        "\r\n\tO diretor que assumiu o cargo no ano passado reformou toda a escola. (Adequado)"
        "\r\n\tQuando o sujeito cont\xE9m uma ora\xE7\xE3o adjetiva restritiva, como \"que assumiu o cargo\", tamb\xE9m n\xE3o se p\xF5" "e v\xEDrgula antes do verbo. Uma express\xE3o intercalada vem entre duas v\xEDrgulas: o diretor, ao que parece, reformou a escola."},
    {32, "0120-"
        "\r\n\tEle chegou tarde isto \xE9 depois das dez. (Inadequado)"
        "\r\n\tEle chegou tarde, isto \xE9, depois das dez. (Adequado)"
        "\r\n\tAs express\xF5" "es explicativas e retificativas, como \"isto \xE9\", \"ou seja\", \"por exemplo\", \"a saber\" e \"ali\xE1s\", ficam entre v\xEDrgulas."},
    {32, "0121-"
        "\r\n\tO time jogou bem; perdeu por\xE9m o campeonato. (Inadequado)"
        "\r\n\tO time jogou bem; perdeu, por\xE9m, o campeonato. (Adequado)"
        "\r\n\tAs conjun\xE7\xF5" "es \"por\xE9m\", \"contudo\", \"todavia\", \"entretanto\" e \"no entanto\", quando v\xEAm no meio da ora\xE7\xE3o, ficam entre v\xEDrgulas."},
    {32, "0121-"
        "\r\n\tOs documentos est\xE3o em ordem; podemos portanto assinar o contrato. (Inadequado)"
        "\r\n\tOs documentos est\xE3o em ordem; podemos, portanto, assinar o contrato. (Adequado)"
        "\r\n\tAs conjun\xE7\xF5" "es conclusivas \"portanto\", \"logo\", \"pois\" e \"por conseguinte\", deslocadas para o meio ou para o fim da ora\xE7\xE3o, tamb\xE9m ficam entre v\xEDrgulas."},
    {32, "0122-"
        "\r\n\tMarcos estudou muito mas n\xE3o passou no exame. (Inadequado)"
        "\r\n\tMarcos estudou muito, mas n\xE3o passou no exame. (Adequado)"
        "\r\n\tAntes das conjun\xE7\xF5" "es adversativas que ligam ora\xE7\xF5" "es, como \"mas\", \"por\xE9m\" e \"contudo\", usa-se v\xEDrgula."},
    {32, "0122-"
        "\r\n\tLeve o guarda-chuva pois vai chover. (Inadequado)"
        "\r\n\tLeve o guarda-chuva, pois vai chover. (Adequado)"
        "\r\n\tQuando \"pois\" introduz uma explica\xE7\xE3o, com o sentido de \"porque\", vem precedido de v\xEDrgula. O mesmo vale para \"porque\" e \"que\" explicativos: saia logo, que o \xF4nibus vai passar."},
    {32, "0123-"
        "\r\n\tOu voc\xEA paga a conta ou devolve o produto. (Inadequado)"
        "\r\n\tOu voc\xEA paga a conta, ou devolve o produto. (Adequado)"
        "\r\n\tQuando a conjun\xE7\xE3o \"ou\" se repete para oferecer uma escolha entre ora\xE7\xF5" "es, o segundo \"ou\" vem precedido de v\xEDrgula. N\xE3o se usa v\xEDrgula quando \"ou\" liga termos simples: caf\xE9 ou ch\xE1."},
    {33, "0124-"
        "\r\n\tVou compra-lo amanh\xE3 na M\xF3veis Jatob\xE1. (Inadequado)"
        "\r\n\tVou compr\xE1-lo amanh\xE3 na M\xF3veis Jatob\xE1. (Adequado)"
        "\r\n\tQuando o infinitivo perde o \"r\" diante dos pronomes \"lo\", \"la\", \"los\", \"las\", a forma que resta \xE9 ox\xEDtona, e as ox\xEDtonas terminadas em \"a\", \"e\" e \"o\" s\xE3o acentuadas: compr\xE1-lo, vend\xEA-la, p\xF4-los."},
    {33, "0124-"
        "\r\n\tQuero vende-la antes do fim do m\xEAs. (Inadequado)"
        "\r\n\tQuero vend\xEA-la antes do fim do m\xEAs. (Adequado)"
        "\r\n\tOs infinitivos em \"-ir\" n\xE3o levam acento nessa constru\xE7\xE3o, porque as ox\xEDtonas terminadas em \"i\" n\xE3o s\xE3o acentuadas: parti-lo, dividi-la, abri-los."},
    {33, "0125-"
        "\r\n\tPaulo teve uma id\xE9ia her\xF3ica para salvar o projeto. (Inadequado)"
        "\r\n\tPaulo teve uma ideia heroica para salvar o projeto. (Adequado)"
        "\r\n\tPelo Acordo Ortogr\xE1" "fico, em vigor no Brasil desde 2009, os ditongos abertos \"ei\" e \"oi\" das palavras parox\xEDtonas n\xE3o s\xE3o mais acentuados: ideia, heroico, assembleia, jiboia."},
    {33, "0125-"
        "\r\n\tOs pasteis e os papeis ficaram sobre a mesa. (Inadequado)"
        "\r\n\tOs past\xE9is e os pap\xE9is ficaram sobre a mesa. (Adequado)"
        "\r\n\tNas ox\xEDtonas e nos monoss\xEDlabos t\xF4nicos, os ditongos abertos \"\xE9i\", \"\xE9u\" e \"\xF3i\" continuam acentuados: pap\xE9is, past\xE9is, chap\xE9u, her\xF3i, d\xF3i. O plural de \"papel\" \xE9 \"pap\xE9is\"."},
    {33, "0126-"
        "\r\n\tO v\xF4o para Salvador atrasou, e os passageiros l\xEA" "em o aviso. (Inadequado)"
        "\r\n\tO voo para Salvador atrasou, e os passageiros leem o aviso. (Adequado)"
        "\r\n\tDesde o Acordo Ortogr\xE1" "fico, n\xE3o se acentuam mais o primeiro \"o\" do hiato \"oo\" (voo, enjoo, aben\xE7oo) nem o primeiro \"e\" do hiato \"ee\" nas formas verbais (leem, creem, deem, veem)."},
    {33, "0127-"
        "\r\n\tO carro p\xE1ra no sinal, e o cachorro tem p\xEAlo curto. (Inadequado)"
        "\r\n\tO carro para no sinal, e o cachorro tem pelo curto. (Adequado)"
        "\r\n\tO Acordo Ortogr\xE1" "fico aboliu os acentos diferenciais de \"para\" (verbo), \"pelo\" (substantivo), \"pera\" e \"polo\". O sentido fica claro pelo contexto."},
    {33, "0127-"
        "\r\n\tOntem ele n\xE3o pode vir, mas hoje pode. (Inadequado)"
        "\r\n\tOntem ele n\xE3o p\xF4" "de vir, mas hoje pode. (Adequado)"
        "\r\n\tPermanecem os acentos diferenciais de \"p\xF4" "de\" (passado) e \"pode\" (presente), e de \"p\xF4r\" (verbo) e \"por\" (preposi\xE7\xE3o): vou p\xF4r o livro por cima da mesa."},
    {33, "0128-"
        "\r\n\tEles tem raz\xE3o, e os clientes vem reclamar todos os dias. (Inadequado)"
        "\r\n\tEles t\xEAm raz\xE3o, e os clientes v\xEAm reclamar todos os dias. (Adequado)"
        "\r\n\tNa terceira pessoa do plural do presente do indicativo, \"ter\" e \"vir\" levam acento circunflexo: ele tem, eles t\xEAm; ele vem, eles v\xEAm."},
    {33, "0128-"
        "\r\n\tAs duas empresas mant\xE9m o contrato. (Inadequado)"
        "\r\n\tAs duas empresas mant\xEAm o contrato. (Adequado)"
        "\r\n\tOs derivados de \"ter\" e \"vir\" levam acento agudo no singular e circunflexo no plural: ele mant\xE9m, eles mant\xEAm; ele interv\xE9m, eles interv\xEAm."},
    {33, "0129-"
        "\r\n\tA saude da popula\xE7\xE3o depende de saneamento. (Inadequado)"
        "\r\n\tA sa\xFA" "de da popula\xE7\xE3o depende de saneamento. (Adequado)"
        "\r\n\tO \"i\" e o \"u\" t\xF4nicos que formam hiato com a vogal anterior e ficam sozinhos na s\xEDlaba, ou seguidos de \"s\", s\xE3o acentuados: sa\xFA" "de, pa\xEDs, ba\xFA, ju\xEDzes."},
    {33, "0129-"
        "\r\n\tA fei\xFAra do pr\xE9" "dio incomodava os vizinhos. (Inadequado)"
        "\r\n\tA feiura do pr\xE9" "dio incomodava os vizinhos. (Adequado)"
        "\r\n\tDesde o Acordo Ortogr\xE1" "fico, o \"i\" e o \"u\" t\xF4nicos que v\xEAm depois de ditongo nas parox\xEDtonas n\xE3o s\xE3o mais acentuados: feiura, baiuca, bocaiuva."},
    {34, "0130-"
        "\r\n\tDividir o mesmo copo \xE9 antihigi\xEAnico. (Inadequado)"
        "\r\n\tDividir o mesmo copo \xE9 anti-higi\xEAnico. (Adequado)"
        "\r\n\tUsa-se h\xED" "fen quando o segundo elemento come\xE7" "a por \"h\": anti-higi\xEAnico, super-homem, sobre-humano, semi-hospitalar."},
    {34, "0131-"
        "\r\n\tO m\xE9" "dico receitou um antiinflamat\xF3rio. (Inadequado)"
        "\r\n\tO m\xE9" "dico receitou um anti-inflamat\xF3rio. (Adequado)"
        "\r\n\tUsa-se h\xED" "fen quando o prefixo termina na mesma vogal com que come\xE7" "a o segundo elemento: anti-inflamat\xF3rio, micro-ondas, contra-ataque, semi-interno."},
    {34, "0132-"
        "\r\n\tO curso ajudou Juliana a recuperar a auto-estima. (Inadequado)"
        "\r\n\tO curso ajudou Juliana a recuperar a autoestima. (Adequado)"
        "\r\n\tN\xE3o se usa h\xED" "fen quando o prefixo termina em vogal e o segundo elemento come\xE7" "a por vogal diferente: autoestima, extraescolar, infraestrutura, contraindica\xE7\xE3o."},
    {34, "0132-"
        "\r\n\tA Gr\xE1" "fica Tinta Viva comprou uma impressora semi-nova. (Inadequado)"
        "\r\n\tA Gr\xE1" "fica Tinta Viva comprou uma impressora seminova. (Adequado)"
        "\r\n\tQuando o prefixo termina em vogal, tamb\xE9m se escreve junto se o segundo elemento come\xE7" "ar por consoante diferente de \"h\", \"r\" e \"s\": seminova, autope\xE7" "a, semic\xEDrculo, ultravioleta."},
    {34, "0133-"
        "\r\n\tA Confec\xE7\xF5" "es Bem-te-vi lan\xE7ou uma cole\xE7\xE3o de mini-saias. (Inadequado)"
        "\r\n\tA Confec\xE7\xF5" "es Bem-te-vi lan\xE7ou uma cole\xE7\xE3o de minissaias. (Adequado)"
        "\r\n\tQuando o prefixo termina em vogal e o segundo elemento come\xE7" "a por \"r\" ou \"s\", n\xE3o se usa h\xED" "fen, e essas consoantes se duplicam: minissaia, antissocial, ultrassom, contrarregra."},
    {34, "0133-"
        "\r\n\tO creme anti-rugas esgotou em uma semana. (Inadequado)"
        "\r\n\tO creme antirrugas esgotou em uma semana. (Adequado)"
        "\r\n\tA duplica\xE7\xE3o mant\xE9m o som forte do \"r\" e o som de \"s\" entre vogais: antirrugas, autorretrato, semirreta, suprassumo."},
    {34, "0134-"
        "\r\n\tO vice presidente e o ex diretor participaram da reuni\xE3o. (Inadequado)"
        "\r\n\tO vice-presidente e o ex-diretor participaram da reuni\xE3o. (Adequado)"
        "\r\n\tOs prefixos \"ex-\", com o sentido de \"anterior\", e \"vice-\" sempre se ligam ao segundo elemento por h\xED" "fen: ex-diretor, ex-marido, vice-presidente, vice-campe\xE3o."},
    {34, "0134-"
        "\r\n\tCarla est\xE1 fazendo p\xF3s gradua\xE7\xE3o e d\xE1 aulas na pr\xE9 escola. (Inadequado)"
        "\r\n\tCarla est\xE1 fazendo p\xF3s-gradua\xE7\xE3o e d\xE1 aulas na pr\xE9-escola. (Adequado)"
        "\r\n\tOs prefixos t\xF4nicos acentuados \"p\xF3s-\", \"pr\xE9-\" e \"pr\xF3-\" tamb\xE9m levam h\xED" "fen: p\xF3s-gradua\xE7\xE3o, pr\xE9-escola, pr\xF3-reitor. As formas \xE1tonas se escrevem juntas: pospor, preestabelecer, promover."},
    {34, "0135-"
        "\r\n\tO encontro interregional reuniu dez munic\xEDpios. (Inadequado)"
        "\r\n\tO encontro inter-regional reuniu dez munic\xEDpios. (Adequado)"
        "\r\n\tOs prefixos terminados em consoante, como \"inter-\", \"super-\", \"hiper-\" e \"sub-\", levam h\xED" "fen diante da mesma consoante e diante de \"h\": inter-regional, super-resistente, sub-bibliotec\xE1rio, super-homem. O prefixo \"sub-\" tamb\xE9m leva h\xED" "fen diante de \"r\": sub-regi\xE3o."},
    {34, "0135-"
        "\r\n\tO document\xE1rio sobre a viagem foi super-interessante. (Inadequado)"
        "\r\n\tO document\xE1rio sobre a viagem foi superinteressante. (Adequado)"
        "\r\n\tDiante de vogal ou de consoante diferente, esses prefixos se juntam ao segundo elemento sem h\xED" "fen: superinteressante, interestadual, hipermercado, subsolo."},
    {35, "0136-"
        "\r\n\tVamos viajar no fim-de-semana. (Inadequado)"
        "\r\n\tVamos viajar no fim de semana. (Adequado)"
        "\r\n\tPelo Acordo Ortogr\xE1" "fico, os compostos com elemento de liga\xE7\xE3o (preposi\xE7\xE3o, artigo ou conjun\xE7\xE3o) perderam o h\xED" "fen: fim de semana, dia a dia, m\xE3o de obra, p\xE9 de moleque."},
    {35, "0136-"
        "\r\n\tA falta de m\xE3o-de-obra atrasou a entrega das casas. (Inadequado)"
        "\r\n\tA falta de m\xE3o de obra atrasou a entrega das casas. (Adequado)"
        "\r\n\tEscrevem-se sem h\xED" "fen, entre outros: m\xE3o de obra, dia a dia, c\xE3o de guarda, ponto de vista, caf\xE9 com leite."},
    {35, "0136-"
        "\r\n\tHelena plantou erva doce e viu um bem te vi no quintal. (Inadequado)"
        "\r\n\tHelena plantou erva-doce e viu um bem-te-vi no quintal. (Adequado)"
        "\r\n\tConservam o h\xED" "fen os nomes de esp\xE9" "cies de plantas e de animais (erva-doce, bem-te-vi, copo-de-leite) e alguns compostos consagrados pelo uso: cor-de-rosa, \xE1gua-de-col\xF4nia, mais-que-perfeito, p\xE9-de-meia."},
    {35, "0137-"
        "\r\n\tN\xE3o esque\xE7" "a o guarda chuva na segunda feira. (Inadequado)"
        "\r\n\tN\xE3o esque\xE7" "a o guarda-chuva na segunda-feira. (Adequado)"
        "\r\n\tOs compostos formados sem elemento de liga\xE7\xE3o, cujos elementos mant\xEAm o acento pr\xF3prio e juntos formam um s\xF3 sentido, escrevem-se com h\xED" "fen: guarda-chuva, segunda-feira, arco-\xEDris, beija-flor, primeiro-ministro."},
    {35, "0138-"
        "\r\n\tO p\xE1ra-quedas abriu a tempo, e o manda-chuva da empresa aplaudiu. (Inadequado)"
        "\r\n\tO paraquedas abriu a tempo, e o mandachuva da empresa aplaudiu. (Adequado)"
        "\r\n\tAlguns compostos perderam a no\xE7\xE3o de composi\xE7\xE3o e passaram a ser escritos juntos: paraquedas, paraquedista, mandachuva, girassol, pontap\xE9."},
    {35, "0139-"
        "\r\n\tAs reuni\xF5" "es acontecem nas segunda-feiras. (Inadequado)"
        "\r\n\tAs reuni\xF5" "es acontecem nas segundas-feiras. (Adequado)"
        "\r\n\tNos compostos formados por substantivo e adjetivo, ou por numeral e substantivo, os dois elementos v\xE3o para o plural: segundas-feiras, obras-primas, amores-perfeitos."},
    {35, "0139-"
        "\r\n\tEsquecemos os guardas-chuvas no restaurante. (Inadequado)"
        "\r\n\tEsquecemos os guarda-chuvas no restaurante. (Adequado)"
        "\r\n\tQuando o primeiro elemento \xE9 verbo, s\xF3 o segundo vai para o plural: guarda-chuvas, beija-flores, arranha-c\xE9us. Nos compostos com preposi\xE7\xE3o, s\xF3 o primeiro varia: p\xE9s de moleque."},
    {35, "0140-"
        "\r\n\tSejam bem vindos \xE0 nova sede da empresa. (Inadequado)"
        "\r\n\tSejam bem-vindos \xE0 nova sede da empresa. (Adequado)"
        "\r\n\t\"Bem\" se liga por h\xED" "fen ao elemento seguinte: bem-vindo, bem-estar, bem-humorado, bem-sucedido. H\xE1 exce\xE7\xF5" "es consagradas, escritas juntas: benfeito, benfeitor, benquerer."},
    {35, "0140-"
        "\r\n\tO menino mal-criado respondeu com grosseria. (Inadequado)"
        "\r\n\tO menino malcriado respondeu com grosseria. (Adequado)"
        "\r\n\t\"Mal\" leva h\xED" "fen s\xF3 antes de vogal, de \"h\" e de \"l\": mal-educado, mal-humorado, mal-limpo. Antes das outras consoantes, escreve-se junto: malcriado, malvisto, malsucedido."},
    {0xFFFFFFFFu, ""},
};

// Built like the grammar catalogue, with groups 0 to 24, but the codes do not ascend: 0230 to 0234
// recur across groups, so they cannot serve as a search key. Many entries hold just a code and
// '-', and a reader must expect nothing after the hyphen; they still take up an index, so dropping
// one would renumber those after it. Index 13 has group 7 and code 0234, which gives output
// starting "070130234-". The closing entry sits at index 37, equal to kNumExplicacoesFormatacao,
// and is never formatted by FormataExplicacaoBreve.
const EntradaExplicacao ExplicacoesFormatacao[] = {
    {0, "0000-Erro: n\xE3o existe mensagem correspondente."},
    {0, "0234-"
        "\r\n\ta reuni\xE3o foi adiada para a pr\xF3xima semana. (Inadequado)"
        "\r\n\tA reuni\xE3o foi adiada para a pr\xF3xima semana. (Adequado)"
        "\r\n\tA entrega ficou para o dia 5 de Mar\xE7o, uma Quinta-feira. (Inadequado)"
        "\r\n\tA entrega ficou para o dia 5 de mar\xE7o, uma quinta-feira. (Adequado)"
        "\r\n\tInicie com letra mai\xFAscula a frase e os nomes pr\xF3prios de pessoas, lugares, empresas e institui\xE7\xF5" "es. Os nomes dos meses e dos dias da semana escrevem-se com letra min\xFAscula. Depois de dois-pontos, use min\xFAscula, a n\xE3o ser que venha uma cita\xE7\xE3o ou um nome pr\xF3prio."},
    {1, "0230-"
        "\r\n\tAna comprou p\xE3o , leite e caf\xE9 . (Inadequado)"
        "\r\n\tAna comprou p\xE3o, leite e caf\xE9. (Adequado)"
        "\r\n\tVoc\xEA vem amanh\xE3 ? Avise at\xE9 as seis ! (Inadequado)"
        "\r\n\tVoc\xEA vem amanh\xE3? Avise at\xE9 as seis! (Adequado)"
        "\r\n\tO ponto, a v\xEDrgula, o ponto e v\xEDrgula, os dois-pontos, os pontos de interroga\xE7\xE3o e de exclama\xE7\xE3o e as retic\xEAncias ficam colados \xE0 palavra que os antecede, sem espa\xE7o, e s\xE3o seguidos de um espa\xE7o antes da palavra seguinte."},
    {1, "0230-"},
    {2, "0230-"},
    {3, "0230-"
        "\r\n\tO prazo ( que j\xE1 foi adiado duas vezes ) termina hoje. (Inadequado)"
        "\r\n\tO prazo (que j\xE1 foi adiado duas vezes) termina hoje. (Adequado)"
        "\r\n\tA palavra \" saudade \" n\xE3o tem tradu\xE7\xE3o exata. (Inadequado)"
        "\r\n\tA palavra \"saudade\" n\xE3o tem tradu\xE7\xE3o exata. (Adequado)"
        "\r\n\tOs sinais de abertura, como o par\xEAntese, o colchete e as aspas iniciais, ficam colados \xE0 palavra seguinte; os sinais de fechamento ficam colados \xE0 palavra anterior. Por fora, separe-os do resto da frase com um espa\xE7o."},
    {3, "0230-"},
    {4, "0230-"},
    {4, "0230-"},
    {5, "0230-"},
    {5, "0230-"},
    {6, "0230-"},
    {6, "0230-"},
    {7, "0234-"
        "\r\n\tA reuni\xE3o foi foi adiada para amanh\xE3. (Inadequado)"
        "\r\n\tA reuni\xE3o foi adiada para amanh\xE3. (Adequado)"
        "\r\n\tQue surpresa!!! Ningu\xE9m esperava por isso.... (Inadequado)"
        "\r\n\tQue surpresa! Ningu\xE9m esperava por isso... (Adequado)"
        "\r\n\tVerifique se alguma palavra foi repetida por engano e evite repetir sinais de pontua\xE7\xE3o. Os pontos de interroga\xE7\xE3o e de exclama\xE7\xE3o aparecem uma s\xF3 vez, e as retic\xEAncias t\xEAm exatamente tr\xEAs pontos. A combina\xE7\xE3o dos dois sinais (?!) s\xF3 se usa em textos informais."},
    {8, "0231-"},
    {8, "0231-"},
    {9, "0232-"
        "\r\n\tO fornecedor (Latic\xEDnios Serra Clara entregou o pedido ontem. (Inadequado)"
        "\r\n\tO fornecedor (Latic\xEDnios Serra Clara) entregou o pedido ontem. (Adequado)"
        "\r\n\tO lema da campanha \xE9 \"Economize energia. (Inadequado)"
        "\r\n\tO lema da campanha \xE9 \"Economize energia\". (Adequado)"
        "\r\n\tPar\xEAnteses, colchetes e aspas s\xE3o sinais em par: o que se abre deve ser fechado no mesmo par\xE1grafo. Os travess\xF5" "es que isolam uma express\xE3o no meio da frase tamb\xE9m v\xEAm em par. Quando uma cita\xE7\xE3o ocupa v\xE1rios par\xE1grafos, abrem-se aspas no in\xED" "cio de cada um e fecham-se s\xF3 no \xFAltimo."},
    {10, "0231-"
        "\r\n\tA loja abre \xE0s oito horas (exceto aos domingos.) (Inadequado)"
        "\r\n\tA loja abre \xE0s oito horas (exceto aos domingos). (Adequado)"
        "\r\n\t(Veja a tabela na p\xE1gina seguinte). (Inadequado)"
        "\r\n\t(Veja a tabela na p\xE1gina seguinte.) (Adequado)"
        "\r\n\tQuando o par\xEAntese est\xE1 no fim da frase e cont\xE9m s\xF3 uma parte dela, a pontua\xE7\xE3o final vem depois do par\xEAntese de fechamento. Se o par\xEAntese contiver uma frase completa e independente, o ponto fica dentro dele: (Veja a tabela na p\xE1gina seguinte.)"},
    {11, "0233-"
        "\r\n\tA empresa tem 5 filiais e 8 dep\xF3sitos. (Inadequado)"
        "\r\n\tA empresa tem cinco filiais e oito dep\xF3sitos. (Adequado)"
        "\r\n\t12 candidatos se inscreveram no concurso. (Inadequado)"
        "\r\n\tDoze candidatos se inscreveram no concurso. (Adequado)"
        "\r\n\tEm textos correntes, escrevem-se por extenso os n\xFAmeros de zero a dez e os que iniciam uma frase. Os n\xFAmeros maiores costumam ser escritos com algarismos: 25 filiais, 148 candidatos. Para n\xFAmeros redondos, combine algarismos e palavras: 3 milh\xF5" "es de habitantes."},
    {11, "0233-"
        "\r\n\tO contrato vale R$ 1500.50 e foi assinado em 2.009. (Inadequado)"
        "\r\n\tO contrato vale R$ 1.500,50 e foi assinado em 2009. (Adequado)"
        "\r\n\tEm portugu\xEAs, as casas decimais s\xE3o separadas por v\xEDrgula, e os grupos de milhar, por ponto: 1.500,50; 38,5 graus. N\xE3o se usa ponto nos anos, nos n\xFAmeros de p\xE1gina nem nos c\xF3" "digos: 2009, p\xE1gina 1024. O s\xEDmbolo da moeda vem separado do valor por um espa\xE7o: R$ 20,00."},
    {12, "0230-"},
    {13, "0232-"
        "\r\n\tAna perguntou: \"Voc\xEA vem amanh\xE3\"? (Inadequado)"
        "\r\n\tAna perguntou: \"Voc\xEA vem amanh\xE3?\" (Adequado)"
        "\r\n\tO diretor usou a palavra \"urgente.\" (Inadequado)"
        "\r\n\tO diretor usou a palavra \"urgente\". (Adequado)"
        "\r\n\tQuando a cita\xE7\xE3o \xE9 uma frase completa, a pontua\xE7\xE3o que lhe pertence fica dentro das aspas. Quando as aspas destacam s\xF3 uma palavra ou uma parte da frase, a pontua\xE7\xE3o fica depois delas."},
    {14, "0231-"},
    {14, "0231-"},
    {15, "0234-"},
    {16, "0233-"
        "\r\n\tA inaugura\xE7\xE3o ser\xE1 em 1 de Maio de 2.010. (Inadequado)"
        "\r\n\tA inaugura\xE7\xE3o ser\xE1 em 1\xBA de maio de 2010. (Adequado)"
        "\r\n\tO prazo vai de 05/3/10 a 5/04/2010. (Inadequado)"
        "\r\n\tO prazo vai de 5/3/2010 a 5/4/2010. (Adequado)"
        "\r\n\tA reuni\xE3o est\xE1 marcada para as 14:30 hs. (Inadequado)"
        "\r\n\tA reuni\xE3o est\xE1 marcada para as 14h30. (Adequado)"
        "\r\n\tO primeiro dia do m\xEAs se escreve com o numeral ordinal: 1\xBA de maio. Os nomes dos meses s\xE3o escritos com min\xFAscula, e o ano n\xE3o leva ponto: 2010. Na forma num\xE9rica, escreva o dia, o m\xEAs e o ano nessa ordem, separados por barra, com o mesmo formato em todo o texto. Nas horas, use o s\xEDmbolo \"h\", sem ponto e sem plural: 8h, 14h30."},
    {17, "0230-"},
    {18, "0231-"},
    {19, "0230-"},
    {20, "0232-"
        "\r\n\t- Bom dia - disse Pedro ao entrar. (Inadequado)"
        "\r\n\t\x97 Bom dia \x97 disse Pedro ao entrar. (Adequado)"
        "\r\n\tA nova sede\x97inaugurada em mar\xE7o\x97tem tr\xEAs andares. (Inadequado)"
        "\r\n\tA nova sede \x97 inaugurada em mar\xE7o \x97 tem tr\xEAs andares. (Adequado)"
        "\r\n\tO travess\xE3o (\x97) indica a fala das personagens no di\xE1logo e isola express\xF5" "es intercaladas. N\xE3o o confunda com o h\xED" "fen (-), que liga os elementos das palavras compostas e os pronomes ao verbo. O travess\xE3o vem separado das palavras vizinhas por espa\xE7os."},
    {20, "0232-"},
    {21, "0233-"
        "\r\n\tO Sr Paulo marcou a consulta com a Dra Helena. (Inadequado)"
        "\r\n\tO Sr. Paulo marcou a consulta com a Dra. Helena. (Adequado)"
        "\r\n\tLevamos pratos, copos, talheres etc.. (Inadequado)"
        "\r\n\tLevamos pratos, copos, talheres etc. (Adequado)"
        "\r\n\tAs abreviaturas terminam em ponto: Sr., Dra., p\xE1g., tel., etc. Quando a frase termina com uma abreviatura, o ponto da abreviatura serve tamb\xE9m de ponto final. Use as abreviaturas consagradas e, na d\xFAvida, escreva a palavra por extenso. O plural se faz com \"s\" antes do ponto: p\xE1gs., Srs., Dras."},
    {21, "0233-"},
    {22, "0234-"},
    {23, "0233-"
        "\r\n\tA fazenda fica a 30 kms da cidade, e a viagem leva 45 mins. (Inadequado)"
        "\r\n\tA fazenda fica a 30 km da cidade, e a viagem leva 45 min. (Adequado)"
        "\r\n\tO pacote pesa 5 Kg. (Inadequado)"
        "\r\n\tO pacote pesa 5 kg. (Adequado)"
        "\r\n\tOs s\xEDmbolos das unidades de medida n\xE3o t\xEAm plural nem ponto e s\xE3o escritos com min\xFAscula, separados do n\xFAmero por um espa\xE7o: 30 km, 5 kg, 45 min, 100 m. Nos hor\xE1rios, o s\xEDmbolo da hora pode vir junto do n\xFAmero: 14h30, 8h."},
    {23, "0233-"},
    {24, "0234-"},
    {0xFFFFFFFFu, ""},
};

}  // namespace cotejo
