#include "quintor/exchange/uImportaPacotes.h"

#include "platform/archive/Extrator.h"
#include "quintor/core/ULog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace quintor {

QStringList PacotesPendentes(const QString& pasta)
{
    QStringList pacotes;
    const QFileInfoList entradas = QDir(pasta).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& e : entradas) {
        const QString nome = e.fileName();
        if (nome.startsWith(QLatin1String("PCTSN"), Qt::CaseInsensitive) && nome.endsWith(QLatin1String(".arj"), Qt::CaseInsensitive)) {
            pacotes.append(e.absoluteFilePath());
        }
    }
    return pacotes;
}

ResultadoPacote ImportaPacote(db::Connection& conexao, const QString& extrator, const QString& pacote,
                              const QString& cgcEmpresa, TLog* log, const TImportador::Eventos& eventos,
                              const std::function<QString()>& proximoCodigo)
{
    ResultadoPacote r;
    const QString nome = QFileInfo(pacote).fileName();
    auto falha = [&](const QString& erro) {
        r.fim = ResultadoPacote::Fim::Falhou;
        r.erro = erro;
        if (log) {
            log->TextoColorido({QStringLiteral("Erro:"), QStringLiteral("Pacote ") + nome}, {TImportador::CorErro, TLog::CorPadrao});
            for (const QString& linha : erro.split(QLatin1Char('\n'))) {
                log->TextoSimples(linha);
            }
            log->Linha();
        }
        return r;
    };

    QTemporaryDir privada(QDir::tempPath() + QStringLiteral("/tolm-pacote-XXXXXX"));
    if (!privada.isValid()) {
        return falha(QStringLiteral("Não foi possível criar a pasta de extração: %1").arg(privada.errorString()));
    }
    try {
        archive::extraiPacote(extrator, pacote, privada.path());
    } catch (const archive::ArchiveError& e) {
        return falha(e.message());
    }
    ResultadoCasamento casamento;
    try {
        casamento = CasaArquivos(conexao, privada.path(), cgcEmpresa);
    } catch (const std::exception& e) {
        return falha(QString::fromLocal8Bit(e.what()));
    }
    if (!casamento.aviso.isEmpty()) {
        r.aviso = casamento.aviso;
        return falha(casamento.aviso);
    }
    if (casamento.encontrados() == 0) {
        r.aviso = QStringLiteral("Nenhum arquivo foi selecionado !");
        return falha(r.aviso);
    }
    TImportador importador(conexao, proximoCodigo);
    const ResultadoImportacao ri = importador.importa(casamento.arquivos, log, eventos);
    r.tabelas = ri.tabelasImportadas;
    r.registros = ri.registros;
    if (ri.fim == ResultadoImportacao::Fim::Cancelada) {
        r.fim = ResultadoPacote::Fim::Cancelado;
        return r;
    }
    if (ri.fim == ResultadoImportacao::Fim::Falhou) {
        r.fim = ResultadoPacote::Fim::Falhou;
        r.erro = ri.erro;
        return r;
    }
    const QString destino = QFileInfo(pacote).absolutePath() + QStringLiteral("/IMPORTADO_") + nome;
    if (QFile::exists(destino)) {
        QFile::remove(destino);
    }
    if (!QFile::rename(pacote, destino)) {
        return falha(QStringLiteral("Os dados do pacote %1 foram importados, mas não foi possível renomeá-lo para IMPORTADO_%1.").arg(nome));
    }
    r.fim = ResultadoPacote::Fim::Importado;
    return r;
}

} // namespace quintor
