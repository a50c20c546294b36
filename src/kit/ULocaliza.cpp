/*
 * Builds and runs prefix-search statements on a db::Query, through TLocaliza and the TfrmLocaliza
 * dialog it owns. ExibirTodos loads every row with CmdTodos and records the column names. Localiza
 * checks the chosen column against those names, builds the statement with ComandoPesquisa and
 * opens it through abre. abre binds the search value, its fixed prefix and the heir's parameters
 * by name. The dialog calls SetVrPesquisa and Localiza on each key release in its edit, and
 * accepts only when the query has rows.
 */
#include "kit/ULocaliza.h"

#include "kit/GatewayCadastro.h"
#include "kit/Programa.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ModalRunner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace kit {

namespace {
// abre matches these names without regard to case.
const QString parametroPesquisa = QStringLiteral("pVrPesquisa");
const QString parametroPrefixo = QStringLiteral("pPrefixoPesquisa");

QStringList colunasDe(const db::DataSet& consulta)
{
    QStringList colunas;
    for (int i = 0; i < consulta.fieldCount(); ++i) {
        colunas << consulta.field(i).fieldName();
    }
    return colunas;
}
} // namespace

TLocaliza::TLocaliza()
    : FDialogo(new TfrmLocaliza(*this))
{
}

TLocaliza::~TLocaliza()
{
    // The QPointer is null if the dialog was already destroyed, and deleting null does nothing.
    delete FDialogo.data();
}

void TLocaliza::SetTituloCampo(const QString& valor)
{
    FTituloCampo = valor;
    if (FDialogo) {
        FDialogo->cxLbCampoPesquisa->setText(valor);
    }
}

db::Query* TLocaliza::Consulta() const
{
    // An explicitly set query wins; otherwise the gateway's general query is asked for on each
    // call.
    return FConsulta != nullptr ? FConsulta : gatewayCadastro().consultaGeral();
}

void TLocaliza::abre(const QString& sql)
{
    db::Query* consulta = Consulta();
    if (consulta == nullptr) {
        // A missing query raises the same DbError type as engine failures, so the dialog's catch
        // shows it too.
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Não há consulta para a pesquisa."));
    }
    // The query is closed before its statement changes, and the parameters are bound by the names
    // it reports after setSql.
    consulta->close();
    consulta->setSql(sql);
    for (const QString& nome : consulta->paramNames()) {
        if (nome.compare(parametroPesquisa, Qt::CaseInsensitive) == 0) {
            // A typed "ab" is bound as "AB%".
            consulta->setParam(nome, FVrPesquisa.toUpper() + QLatin1Char('%'));
        } else if (nome.compare(parametroPrefixo, Qt::CaseInsensitive) == 0) {
            consulta->setParam(nome, prefixo());
        } else if (FParametros.contains(nome)) {
            consulta->setParam(nome, FParametros.value(nome));
        }
    }
    consulta->open();
}

void TLocaliza::ExibirTodos()
{
    abre(FCmdTodos);
    // Localiza accepts only the columns recorded here.
    FColunas = colunasDe(*Consulta());
}

QString TLocaliza::prefixo() const
{
    const QString padrao = FVrPesquisa.toUpper();
    qsizetype fim = 0;
    // The scan stops at the first wildcard: "jo_o" gives "JO", and "%x" gives "", which leaves out
    // the STARTING WITH clause.
    while (fim < padrao.size() && padrao[fim] != QLatin1Char('%') && padrao[fim] != QLatin1Char('_')) {
        ++fim;
    }
    return padrao.left(fim);
}

QString TLocaliza::ComandoPesquisa() const
{
    const QString aspas = perfil().pesquisaColunaEntreAspas ? QStringLiteral("\"") : QString();
    // With CmdWhere " where (upper(" and column NOME (quotes off), this reads "... where
    // (upper(NOME) Like :pVrPesquisa)".
    QString comando = FCmdSelect + FCmdWhere + FCampo + aspas + QStringLiteral(") Like :") + parametroPesquisa
                      + QLatin1Char(')');
    // Where a LIKE on a bound pattern never uses an index, the pattern's fixed start is also
    // asked for with STARTING WITH, which the index on the upper-cased column serves: every row
    // the LIKE takes starts with it, so the rows found are the same.
    const db::Query* consulta = Consulta();
    // The last "upper(" in CmdWhere is taken only when no ")" follows it, that is, when CmdWhere
    // ends inside it. Then mid(upper) + column + ")" rebuilds "upper(NOME)", giving " and
    // (upper(NOME) Starting With :pPrefixoPesquisa)".
    const qsizetype upper = FCmdWhere.lastIndexOf(QStringLiteral("upper("), -1, Qt::CaseInsensitive);
    if (consulta != nullptr && consulta->connection().traits().prefixSearchNeedsStartingWith && !prefixo().isEmpty()
        && upper >= 0 && !FCmdWhere.mid(upper).contains(QLatin1Char(')'))) {
        comando += QStringLiteral(" and (") + FCmdWhere.mid(upper) + FCampo + aspas + QStringLiteral(") Starting With :")
                   + parametroPrefixo + QLatin1Char(')');
    }
    return comando + QLatin1Char(' ') + FCmdOrderBy;
}

bool TLocaliza::Localiza()
{
    if (FCampo.isEmpty()) {
        FCampo = FCampoPadrao;
        SetTituloCampo(FTituloCampoPadrao);
    }
    if (FVrPesquisa.isEmpty()) {
        return false;
    }
    // FColunas is empty when ExibirTodos never ran; the names are then taken from the query if it
    // is already open.
    if (FColunas.isEmpty() && Consulta() != nullptr && Consulta()->isActive()) {
        FColunas = colunasDe(*Consulta());
    }
    // The check happens before abre, so a refused column leaves the query as it was.
    if (!FColunas.contains(FCampo, Qt::CaseInsensitive)) {
        throw db::DbError(db::ErrorKind::Other,
                          QStringLiteral("A coluna \"%1\" não pertence à pesquisa.").arg(FCampo));
    }
    abre(ComandoPesquisa());
    return true;
}

int TLocaliza::MostraForm()
{
    return ui::ModalRunner::exec(*FDialogo);
}

TfrmLocaliza::TfrmLocaliza(TLocaliza& localiza, QWidget* parent)
    : QDialog(parent)
    , m_localiza(localiza)
{
    setObjectName(QStringLiteral("frmLocaliza"));
    setWindowTitle(QStringLiteral("Pesquisar"));
    auto* layout = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Campo:"), this));
    cxLbCampoPesquisa = new QLabel(this);
    cxLbCampoPesquisa->setObjectName(QStringLiteral("cxLbCampoPesquisa"));
    linha->addWidget(cxLbCampoPesquisa, 1);
    layout->addLayout(linha);
    cxeditVrPesquisa = new QLineEdit(this);
    cxeditVrPesquisa->setObjectName(QStringLiteral("cxeditVrPesquisa"));
    layout->addWidget(cxeditVrPesquisa);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnOk->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, &TfrmLocaliza::confirma);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Only the value edit is filtered.
    cxeditVrPesquisa->installEventFilter(this);
}

void TfrmLocaliza::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    cxeditVrPesquisa->setFocus();
}

bool TfrmLocaliza::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cxeditVrPesquisa && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Enter is consumed on press, so the dialog's own Enter handling does not also act on it.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            confirma();
            return true;
        }
    }
    if (watched == cxeditVrPesquisa && event->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Every other released key, arrows and Shift included, searches again with the edit's
        // whole text. An empty text makes Localiza answer false and the rows stay. Errors are
        // shown, and the dialog stays open.
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter && tecla->key() != Qt::Key_Escape) {
            m_localiza.SetVrPesquisa(cxeditVrPesquisa->text());
            try {
                m_localiza.Localiza();
            } catch (const std::exception& e) {
                TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLocaliza::confirma()
{
    db::Query* consulta = m_localiza.Consulta();
    // An inactive or empty query closes with Rejected, so the caller sees no chosen row.
    if (consulta != nullptr && consulta->isActive() && !consulta->isEmpty()) {
        accept();
    } else {
        reject();
    }
}

} // namespace kit
