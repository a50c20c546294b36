/*
 * Works out the database server password for this run from three sources, in order: a Password
 * left in Quintor.ini, the desktop secret store, and then ISC_PASSWORD. File-scope flags carry
 * state for the rest of the run. One flag marks that the store gave no usable answer, so it is not
 * asked again and its reason is reused. Others mark that the log and screen warnings were already
 * given. ReiniciaSenhaBanco clears all of them. LeSenhaBanco moves a file password into the store
 * and empties the key only after the store confirms the write. SenhaServidorPelaEntrada checks
 * that the file can be rewritten before GravaSenhaBanco touches the store.
 */
#include "quintor/core/SenhaBanco.h"

#include "quintor/core/U_CPR001.h"

#include <utility>

namespace quintor {

namespace {

// LeSenhaBanco and GravaSenhaBanco use this one service and key pair, so a password written by one
// is the one the other reads.
const QString Servico = QStringLiteral("Quintor");
const QString Chave = QStringLiteral("DADOS/Password");

// The store gave no answer in this run: it is not asked again (a prompt may be open).
bool g_cofreSemResposta = false;
// The store's description of the answer that set g_cofreSemResposta, given again as the reason by
// later calls in this run.
QString g_motivoCofre;
// Whether that answer was a refused prompt, passed on as pedidoRecusado.
bool g_pedidoRecusado = false;
bool g_avisadoNoLog = false;
bool g_avisadoNaTela = false;
QString g_avisoTela;

// Only an answer that is not conhecida and is not SemCofre marks the store as silent; a missing
// store is not recorded, so later calls fall back to ISC_PASSWORD.
void anotaSemResposta(const secrets::Resposta& r)
{
    if (!r.conhecida() && r.situacao != secrets::Situacao::SemCofre) {
        g_cofreSemResposta = true;
        g_motivoCofre = r.descricao();
        g_pedidoRecusado = r.situacao == secrets::Situacao::Recusado;
    }
}

// Once per run, where the administrator sees it (the program's log).
void avisaSenhaNoArquivo(const QString& motivo)
{
    // Guarded by g_avisadoNoLog, so each later call within the run returns at once;
    // ReiniciaSenhaBanco allows a new note.
    if (g_avisadoNoLog) {
        return;
    }
    g_avisadoNoLog = true;
    qWarning("Quintor: a senha do servidor continua em %s ([DADOS] Password), fora do cofre de senhas: %s %s",
             qPrintable(DiretorioSistema() + QStringLiteral("Quintor.ini")), qPrintable(motivo),
             qPrintable(ComoGravarSenhaServidor()));
}

} // namespace

QString ComoGravarSenhaServidor()
{
    return QStringLiteral("Grave a senha do servidor com \"quintor --senha-servidor\" (ela fica no cofre de senhas "
                          "do sistema, não em Quintor.ini) ou informe-a na variável ISC_PASSWORD.");
}

void ReiniciaSenhaBanco()
{
    g_cofreSemResposta = false;
    g_motivoCofre.clear();
    g_pedidoRecusado = false;
    g_avisadoNoLog = false;
    g_avisadoNaTela = false;
    g_avisoTela.clear();
}

QString AvisoSenhaBanco()
{
    // std::exchange hands out the pending warning and leaves it empty, so a second call answers ""
    // until another warning is queued.
    return std::exchange(g_avisoTela, QString());
}

SenhaServidor LeSenhaBanco()
{
    // A non-empty Password in the file is the one used, even if the store already holds a
    // different one.
    const QString doArquivo = LeIni(QStringLiteral("DADOS"), QStringLiteral("Password"));
    if (!doArquivo.isEmpty()) {
        // Moved to the store; the file keeps it until the store has confirmed the write.
        if (!g_cofreSemResposta) {
            const secrets::Resposta r = secrets::SecretStore::grava(Servico, Chave, doArquivo);
            if (r.feito()) {
                // The key is emptied only after the store confirmed the write; if the file cannot
                // be rewritten, the password stays in both places, only the log says so, and the
                // answer is the same.
                if (!GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString())) {
                    avisaSenhaNoArquivo(QStringLiteral("o cofre a guardou, mas o arquivo não pôde ser gravado."));
                }
                return {true, doArquivo, {}};
            }
            anotaSemResposta(r);
            avisaSenhaNoArquivo(r.descricao());
            // A store that exists but did not take it: said on screen too, once.
            if (r.situacao != secrets::Situacao::SemCofre && !g_avisadoNaTela) {
                g_avisadoNaTela = true;
                g_avisoTela = QStringLiteral("A senha do servidor continua em %1 ([DADOS] Password): o cofre de senhas "
                                             "do sistema não a guardou.\r\n")
                                  .arg(DiretorioSistema() + QStringLiteral("Quintor.ini"))
                              + r.descricao() + QStringLiteral("\r\n") + ComoGravarSenhaServidor();
            }
        } else {
            // The store already failed to answer in this run, so it is not asked; the earlier
            // reason goes to the log, once.
            avisaSenhaNoArquivo(g_motivoCofre);
        }
        return {true, doArquivo, {}};
    }
    // An empty Server returns the default SenhaServidor (conhecida true, empty senha), so
    // ISC_PASSWORD and the store are not consulted.
    if (LeIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("localhost")).trimmed().isEmpty()) {
        return {};
    }
    const QString isc = qEnvironmentVariable("ISC_PASSWORD");
    // Once the store is marked silent, ISC_PASSWORD is the only way to a known password; without
    // it, the earlier reason is returned.
    if (g_cofreSemResposta) {
        if (!isc.isEmpty()) {
            return {true, isc, {}};
        }
        return {false, {}, g_motivoCofre, g_pedidoRecusado};
    }
    const secrets::Resposta r = secrets::SecretStore::le(Servico, Chave);
    if (r.feito() && !r.segredo.isEmpty()) {
        return {true, r.segredo, {}};
    }
    // A known answer without a secret, a missing store, or a set ISC_PASSWORD all give conhecida
    // true with ISC_PASSWORD's value. For example, no store and no variable gives conhecida true
    // with an empty senha.
    if (r.conhecida() || r.situacao == secrets::Situacao::SemCofre || !isc.isEmpty()) {
        return {true, isc, {}};
    }
    // A failed read with no fallback marks the store silent for the run and answers unknown with
    // the store's reason.
    anotaSemResposta(r);
    return {false, {}, r.descricao(), r.situacao == secrets::Situacao::Recusado};
}

secrets::Resposta GravaSenhaBanco(const QString& senha)
{
    const secrets::Resposta r = secrets::SecretStore::grava(Servico, Chave, senha);
    if (r.feito()) {
        // The result of GravaIni is not checked here; SenhaServidorPelaEntrada reads the key back
        // afterwards to find out.
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString());
    }
    return r;
}

// Exit codes: 2 for no input or an empty line; 1 when the file cannot be rewritten, the key cannot
// be emptied, or the store refuses; 0 on success.
int SenhaServidorPelaEntrada(std::FILE* entrada, std::FILE* saida, std::FILE* erros)
{
    QString senha;
    if (!secrets::leSenhaDaEntrada(entrada, erros, senha)) {
        std::fputs("Informe a senha do servidor na entrada padrão.\n", erros);
        return 2;
    }
    // An empty line is no password: storing it would replace the one in force (and empty the file's).
    if (senha.isEmpty()) {
        std::fputs("A senha do servidor informada está vazia: nada foi guardado.\n", erros);
        return 2;
    }
    // A Password in Quintor.ini wins over the store at the next start and is moved there again: a
    // file that cannot be rewritten would bring the old password back over this one. Checked before
    // the store is touched, by writing the file with what it already holds.
    const QString noArquivo = LeIni(QStringLiteral("DADOS"), QStringLiteral("Password"));
    // Writing the file back with its own value tests that it is writable before the store is
    // changed, so a stale file password cannot later override the new one.
    if (!noArquivo.isEmpty() && !GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), noArquivo)) {
        const QString texto = QStringLiteral("A senha do servidor NÃO foi guardada: %1 não pôde ser gravado e a senha "
                                             "de [DADOS] Password dele continuaria valendo (e voltaria ao cofre de "
                                             "senhas na próxima partida). Libere a gravação do arquivo, ou apague "
                                             "essa senha dele, e rode de novo \"quintor --senha-servidor\".\n")
                                  .arg(arquivoIni());
        std::fputs(texto.toLocal8Bit().constData(), erros);
        return 1;
    }
    const secrets::Resposta r = GravaSenhaBanco(senha);
    // Reading the key back tells whether GravaSenhaBanco managed to empty it after the store
    // accepted.
    if (r.feito() && !LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")).isEmpty()) {
        const QString texto = QStringLiteral("A senha do servidor foi guardada no cofre de senhas do sistema, mas a de "
                                             "[DADOS] Password de %1 não pôde ser apagada e continua valendo. Apague-a "
                                             "do arquivo e rode de novo \"quintor --senha-servidor\".\n")
                                  .arg(arquivoIni());
        std::fputs(texto.toLocal8Bit().constData(), erros);
        return 1;
    }
    if (!r.feito()) {
        QString texto = QStringLiteral("A senha do servidor NÃO foi guardada. ") + r.descricao() + QLatin1Char('\n');
        // SemCofre gets advice on the file and ISC_PASSWORD; any other failure asks the user to
        // answer the store's prompt and run again.
        if (r.situacao == secrets::Situacao::SemCofre) {
            texto += QStringLiteral("Sem cofre de senhas, o Quintor usa a senha de [DADOS] Password de %1 (que então "
                                    "fica no arquivo) ou a variável ISC_PASSWORD do ambiente em que ele é iniciado.\n")
                         .arg(DiretorioSistema() + QStringLiteral("Quintor.ini"));
        } else {
            texto += QStringLiteral("Responda ao pedido do cofre de senhas na tela da sessão e rode de novo "
                                    "\"quintor --senha-servidor\".\n");
        }
        std::fputs(texto.toLocal8Bit().constData(), erros);
        return 1;
    }
    std::fputs("Senha do servidor guardada no cofre de senhas do sistema.\n", saida);
    return 0;
}

} // namespace quintor
