/*
 * Builds the freight dialog over a copy of the order header's freight data. mostra fills the
 * editors from that copy and leCampos reads them back into it. Only btnOkClick writes the header,
 * through GravaFrete, after its checks. Leaving "% Aplicar" rereads every field and, with a
 * positive rate, recomputes the freight from the header's VALOR_NOTA_FISCAL and the minimum. The
 * header reference is held for the dialog's life, since both handlers read or write it.
 */
#include "quintor/orders/uFrete.h"

#include "kit/TValida.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/NumericKind.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintor {

namespace {

// Turns UTF-8 literals with accents ("Não", "Mínimo", "Válido") into QString, so accented captions
// and messages reach the widgets intact.
QString s(const char* t) { return QString::fromUtf8(t); }

// Both overloads show two decimals with the "0.00" pattern; the overload is chosen by the field's
// type, double for rates and Currency for money.
QString numero(double v) { return text::formatFloat(QStringLiteral("0.00"), v); }
QString numero(Currency v) { return text::formatCurrency(v, QStringLiteral("0.00")); }

// The value of an entry as its kind takes it; false when the kind refused it (said, and the
// entry put back).
bool leCampo(QLineEdit* e, std::optional<double>& valor)
{
    // valor is assigned only when the read succeeds, so a refused entry leaves the caller's
    // optional as it was.
    const auto lido = ui::readNumeric(e);
    if (!lido) {
        return false;
    }
    valor = *lido;
    return true;
}

} // namespace

TfrmFrete::TfrmFrete(db::DataSet& cabecalho, QWidget* parent)
    : QDialog(parent)
    , m_cab(cabecalho)
    , m_dados(DadosFreteDoPedido(cabecalho))
    , m_soma(new QComboBox(this))
    , m_km(new QLineEdit(this))
    , m_aplicar(new QLineEdit(this))
    , m_minimo(new QLineEdit(this))
    , m_valor(new QLineEdit(this))
    , m_icms(new QLineEdit(this))
    , m_reducao(new QLineEdit(this))
    , m_cfo(new QLineEdit(this))
    , m_valida(new kit::TValida(this))
{
    setObjectName(QStringLiteral("frmFrete"));
    setWindowTitle(QStringLiteral("Calculo do Frete"));
    // Index 0 is "Sim" and 1 is "Não"; mostra and leCampos map somaNaNota to exactly these
    // positions.
    m_soma->setObjectName(QStringLiteral("cbFrete_Incluso_na_Nota"));
    m_soma->addItems({QStringLiteral("Sim"), s("Não")});
    m_km->setObjectName(QStringLiteral("edtKm_Frete"));
    m_aplicar->setObjectName(QStringLiteral("edtAliquota_BCFrete_Nota"));
    m_minimo->setObjectName(QStringLiteral("edtValor_Minimo_Frete"));
    m_valor->setObjectName(QStringLiteral("edtValor_do_Frete"));
    m_icms->setObjectName(QStringLiteral("edtAliquota_de_ICMS_Frete"));
    m_reducao->setObjectName(QStringLiteral("edtAliquota_BCICMS_Frete"));
    m_cfo->setObjectName(QStringLiteral("edtCFO_Frete"));
    // A CFOP is at most four characters here; leCampos trims spaces before CfoCadastrado sees it.
    m_cfo->setMaxLength(4);
    // Declares the kind each numeric entry accepts: km takes whole numbers, the three percentages
    // take rates, and the minimum and freight take money.
    ui::declareNumeric(m_km, ui::NumericKind::whole());
    for (QLineEdit* e : {m_aplicar, m_icms, m_reducao}) {
        ui::declareNumeric(e, ui::NumericKind::rate());
    }
    for (QLineEdit* e : {m_minimo, m_valor}) {
        ui::declareNumeric(e, ui::NumericKind::money());
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Soma na Nota"), m_soma);
    form->addRow(QStringLiteral("Km Cliente"), m_km);
    form->addRow(QStringLiteral("% Aplicar"), m_aplicar);
    form->addRow(s("Vr Mínimo"), m_minimo);
    form->addRow(QStringLiteral("Vr Frete"), m_valor);
    form->addRow(QStringLiteral("% ICMS"), m_icms);
    form->addRow(QStringLiteral("% Red. BCICMS"), m_reducao);
    form->addRow(QStringLiteral("CFOP"), m_cfo);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // With neither button auto-default, Enter in an editor does not click Ok by itself.
    ok->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmFrete::btnOkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // editingFinished fires on Enter or on losing focus, so simply leaving "% Aplicar" triggers
    // the recomputation.
    connect(m_aplicar, &QLineEdit::editingFinished, this, &TfrmFrete::edtAliquota_BCFrete_NotaExit);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botoes);
    new ui::EnterEscNavigator(this);
    // Fills the editors from the copy made in the initializer list, before focus goes to the first
    // field.
    mostra();
    m_soma->setFocus();
}

void TfrmFrete::mostra()
{
    m_soma->setCurrentIndex(m_dados.somaNaNota ? 0 : 1);
    m_km->setText(QString::number(m_dados.km));
    m_aplicar->setText(numero(m_dados.aplicar));
    m_minimo->setText(numero(m_dados.minimo));
    m_valor->setText(numero(m_dados.valor));
    // A missing ICMS rate shows as an empty editor rather than "0.00", so btnOkClick can tell a
    // rate that was not given from a zero rate.
    m_icms->setText(m_dados.aliquotaIcms ? numero(*m_dados.aliquotaIcms) : QString());
    m_reducao->setText(numero(m_dados.reducaoBcIcms));
    m_cfo->setText(m_dados.cfo);
}

bool TfrmFrete::leCampos()
{
    // Reading stops at the first refused entry, and nothing is stored until all five pass, so
    // m_dados never holds a half-read form.
    std::optional<double> aplicar, minimo, valor, icms, reducao;
    if (!leCampo(m_aplicar, aplicar) || !leCampo(m_minimo, minimo) || !leCampo(m_valor, valor) || !leCampo(m_icms, icms)
        || !leCampo(m_reducao, reducao)) {
        return false;
    }
    // A blank rate, minimum, value or reduction becomes 0, but the ICMS rate keeps its emptiness
    // so that Ok can demand it.
    m_dados.somaNaNota = m_soma->currentIndex() == 0;
    m_dados.aplicar = aplicar.value_or(0);
    m_dados.minimo = Currency(minimo.value_or(0));
    m_dados.valor = Currency(valor.value_or(0));
    m_dados.aliquotaIcms = icms;
    m_dados.reducaoBcIcms = reducao.value_or(0);
    m_dados.cfo = m_cfo->text().trimmed();
    return true;
}

void TfrmFrete::edtAliquota_BCFrete_NotaExit()
{
    if (!leCampos()) {
        return;
    }
    // A rate of 0 leaves the typed freight alone. A positive rate sends the rate, the note total
    // and the minimum to FretePorPercentual, and the result replaces both the copy and the shown
    // "Vr Frete".
    if (m_dados.aplicar > 0) {
        const Currency total = m_cab.fieldByName(QStringLiteral("VALOR_NOTA_FISCAL")).asCurrency();
        m_dados.valor = FretePorPercentual(m_dados.aplicar, total, m_dados.minimo);
        m_valor->setText(numero(m_dados.valor));
    }
}

void TfrmFrete::btnOkClick()
{
    if (!leCampos()) {
        return;
    }
    // The ICMS and CFOP checks apply only to a positive freight added to the note; a zero freight
    // or "Não" goes straight to saving.
    if (m_dados.valor > Currency() && m_dados.somaNaNota) {
        // An empty ICMS editor is refused here, while an explicit 0 passes.
        if (!m_dados.aliquotaIcms) {
            kit::TValida::ValidaParametos(*m_valida, m_icms, QStringLiteral("Informe a porcentagem de ICMS do frete !"));
            m_icms->setFocus();
            return;
        }
        if (!CfoCadastrado(m_dados.cfo)) {
            kit::TValida::ValidaParametos(*m_valida, m_cfo, s("Informe CFO Válido !"));
            m_cfo->setFocus();
            return;
        }
    }
    // This point is reached only after both checks pass; the header is then written and the dialog
    // closes as accepted.
    m_valida->limpa();
    GravaFrete(m_cab, m_dados);
    accept();
}

} // namespace quintor
