#include "quintor/core/URelatorio.h"

#include "kit/Janelas.h"
#include "kit/UBarraBotoes.h"
#include "platform/archive/ArquivoInteiro.h"
#include "platform/report/PdfExport.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/MainWindowShell.h"
#include "quintor/core/U_CPR001.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace quintor {

namespace {

constexpr int ImagemPreview = 14;

ui::MainWindowShell* janelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* shell = qobject_cast<ui::MainWindowShell*>(w)) {
            return shell;
        }
    }
    return nullptr;
}

} // namespace

bool NomeRelatorioValido(const QString& nome)
{
    return !nome.trimmed().isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\'))
           && !nome.contains(QLatin1String(".."));
}

QString ArquivoRelatorio(const QString& nome)
{
    return QDir(DiretorioSistema()).filePath(QStringLiteral("Relatorios/") + nome + QStringLiteral(".fr3"));
}

report::PreviewWindow* AbrePreview(report::PreparedReport preparado)
{
    report::PreviewHooks hooks;
    hooks.opened = [](QWidget* w) {
        if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
            barra->AddButton(w, ImagemPreview);
        }
    };
    hooks.closed = [](QWidget* w) {
        if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
            if (barra->formularios().contains(w)) {
                barra->DelButton(w);
            }
        }
    };
    if (ui::MainWindowShell* shell = janelaPrincipal()) {
        return report::PreviewWindow::open(*shell, std::move(preparado), hooks);
    }
    // Without a main window (tests, tools): a window of its own, freed when closed.
    static int numero = 0;
    auto* janela = new report::PreviewWindow(std::move(preparado));
    ++numero;
    janela->setObjectName(numero == 1 ? QStringLiteral("frxPreviewForm") : QStringLiteral("frxPreviewForm_%1").arg(numero));
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
    return janela;
}

TRelatorio::TRelatorio(QWidget* owner)
    : m_owner(owner)
{
}

TRelatorio::~TRelatorio() = default;

void TRelatorio::SetFRVariable(const QString& nome, const QVariant& valor, const QString& categoria)
{
    m_variaveis.setFRVariable(nome, valor, categoria);
}

void TRelatorio::DelFRVariable(const QString& nome)
{
    m_variaveis.delFRVariable(nome);
}

report::PreparedReport TRelatorio::prepara(const QString& nomeRelatorio)
{
    const QList<db::DataSet*> dataSets = m_dataSets;
    m_dataSets.clear();
    if (!NomeRelatorioValido(nomeRelatorio)) {
        throw report::ReportError(QStringLiteral("Nome de relatório inválido: \"%1\"").arg(nomeRelatorio));
    }
    report::Report relatorio;
    relatorio.loadFromFile(ArquivoRelatorio(nomeRelatorio));
    for (int i = 0; i < dataSets.size(); ++i) {
        relatorio.setDataSet(QStringLiteral("DSQry%1").arg(i), dataSets.at(i));
    }
    relatorio.setVariables(m_variaveis);
    return relatorio.prepare();
}

report::PreviewWindow* TRelatorio::Imprimir(const QString& nomeRelatorio, bool /*limpaAnterior*/)
{
    // Each run prepares afresh: nothing of an earlier run is carried over.
    report::PreviewWindow* janela = AbrePreview(prepara(nomeRelatorio));
    m_previews.append(janela);
    return janela;
}

void TRelatorio::GetInPDF(const QString& nameReport, const QString& fileName, const QString& defaultPath)
{
    const report::PreparedReport preparado = prepara(nameReport);
    const QString destino = QFileInfo(fileName).isAbsolute() ? fileName : QDir(defaultPath).filePath(fileName);
    const QString temporario = archive::nomeTemporario(destino);
    report::PdfExport::exportToFile(preparado, temporario, nameReport);
    try {
        archive::publica(temporario, destino);
    } catch (const archive::ArchiveError& e) {
        throw report::ReportError(e.message());
    }
}

QList<report::PreviewWindow*> TRelatorio::previews() const
{
    QList<report::PreviewWindow*> abertas;
    for (const auto& p : m_previews) {
        if (p) {
            abertas.append(p.data());
        }
    }
    return abertas;
}

} // namespace quintor
