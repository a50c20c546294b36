/*
 * Builds and drives the modal editor for one order line. Every editor is bound to a column of the
 * data module's VEN_PedidoG row, so typing writes into that row, and the rules from
 * RegrasItemPedido recompute it. Showing the dialog runs setVisible, showEvent, FormShow and
 * FormActivate in that order: these hide controls according to the settings, connect the size
 * hooks, decide which editors are writable, and may run the item lookup at once. Leaving a watched
 * editor goes through FieldExitHandler to aoSair, which writes the value, looks up the item,
 * refuses negative discounts or recomputes the line, and can send the focus back. OK settles the
 * focused editor, writes all editors and hands the row to ConfirmaItem; done and the destructor
 * clear the hooks so the data module stops calling into this dialog.
 */
#include "quintor/orders/U_CPP005.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBSpinEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/RegrasItemPedido.h"
#include "quintor/orders/UConsulta.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quintor {

namespace {

// Which edit started a recomputation; recalcula takes it as a plain int and maps it to
// OrigemRecalculo, treating any value other than Taxa, Valor or Preco as Quantidade.
enum Origem { Quantidade = 0, Taxa, Valor, Preco };

// Only the exact value "S" turns the size grid on; any other value, including "s" or an empty
// setting, means no grid. The parameter is read on each call, so a change takes effect at the next
// showing or lookup.
bool comGrade()
{
    return Parametros().UTILIZA_GRADE == QLatin1String("S");
}

} // namespace

// Every data editor is bound to a column of the line table. When no data module exists, g is null:
// the editors are then bound to a null table and the colour query is not built, so abreCores does
// nothing.
TfrmItemG::TfrmItemG(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmItemG"));
    setWindowTitle(QStringLiteral("Item"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    TDM_Cupom* dm = DM_Cupom();
    db::Table* g = dm ? &dm->ibctbVEN_PedidoG() : nullptr;
    // Builds a text editor named after the form's control and bound to one column of the line;
    // calc below does the same for numeric editors and right-aligns them.
    auto texto = [this, g](const char* nome, const char* campo) {
        auto* e = new ui::DBTextEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataField(g, QString::fromLatin1(campo));
        return e;
    };
    auto calc = [this, g](const char* nome, const char* campo) {
        auto* e = new ui::DBCalcEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataField(g, QString::fromLatin1(campo));
        e->setAlignment(Qt::AlignRight);
        return e;
    };

    m_seq = texto("cxDBTextEdit1", "ITEM_DO_PEDIDO");
    // The line's sequence is shown only; it is never typed.
    m_seq->setEditorReadOnly(true);
    m_referencia = texto("Edt_Referencia", "REFERENCIA");
    // Codes are entered in upper case, so the lookup in Edt_ReferenciaExit receives the upper-case
    // text.
    m_referencia->setUpperCase(true);
    m_descricao = texto("DBEdt_Descricao", "DESCRICAO_DO_ITEM");
    m_tipo = texto("cxDBTextEdit13", "TIPO_DO_ITEM");
    m_tipo->setEnabled(false);
    m_nbm = texto("cxDBTextEdit14", "NBM");
    m_nbm->setEnabled(false);

    if (dm) {
        // Lists the colours of one item, ordered by their sequence; abreCores fills
        // pCODIGO_DO_ITEM with the line's item code before opening it.
        m_cores = std::make_unique<db::Query>(
            dm->IBCConnection(),
            QStringLiteral("SELECT EST_ITEN_COR.SEQUENCIA_DA_COR_TECIDO, EST_ITEN_COR.CODIGO_DA_COR_TECIDO, "
                           "EST_ITEN_COR.DESCRICAO_DA_COR_TECIDO FROM EST_ITEN_COR WHERE "
                           "(EST_ITEN_COR.CODIGO_DO_ITEM = :pCODIGO_DO_ITEM) ORDER BY EST_ITEN_COR.SEQUENCIA_DA_COR_TECIDO"));
        m_cores->setName(QStringLiteral("ibcqry_Iten_Cor"));
    }
    m_cor = new ui::DBLookupComboBox(this);
    m_cor->setObjectName(QStringLiteral("cxDBLookupComboBox1"));
    m_cor->setDataField(g, QStringLiteral("CODIGO_DA_COR_TECIDO"));

    m_grupoGrade = new QGroupBox(QStringLiteral("Grade"), this);
    m_grupoGrade->setObjectName(QStringLiteral("cxGroupBox2"));
    auto* grade = new QGridLayout(m_grupoGrade);
    grade->setHorizontalSpacing(4);
    // Twelve size columns: row 0 of the grid holds the caption bound to TITULO_GRADEn, and row 1
    // holds the quantity bound to QTDn. n runs 1 to 12, matching the 1-based index that cxedtQtd,
    // cxlbQtd and the data module hooks use.
    for (int n = 1; n <= 12; ++n) {
        auto* rotulo = new ui::DBLabel(m_grupoGrade);
        rotulo->setObjectName(QStringLiteral("cxlbQtd%1").arg(n));
        rotulo->setDataField(g, QStringLiteral("TITULO_GRADE%1").arg(n));
        rotulo->setAlignment(Qt::AlignCenter);
        auto* q = new ui::DBSpinEdit(m_grupoGrade);
        q->setObjectName(QStringLiteral("cxedtQtd%1").arg(n));
        q->setDataField(g, QStringLiteral("QTD%1").arg(n));
        q->setButtonSymbols(QAbstractSpinBox::NoButtons);
        q->setFixedWidth(41);
        q->setRange(0, 99999);
        // Each size box starts disabled; only the aplicaTamanho hook, driven by the data module,
        // enables it.
        q->setEnabled(false);
        grade->addWidget(rotulo, 0, n - 1);
        grade->addWidget(q, 1, n - 1);
        m_rotulosQtd.append(rotulo);
        m_qtd.append(q);
        // Only a change made while the box has the focus is written and summed. Changes that
        // arrive while it lacks focus leave the row and the quantity untouched.
        connect(q, &QSpinBox::valueChanged, this, [this, q] {
            if (q->hasFocus()) {
                q->updateRecord();
                somaGrade();
            }
        });
    }
    auto* legenda = new QVBoxLayout;
    const struct
    {
        const char* nome;
        const char* texto;
        QColor cor;
    } legendas[] = {{"cxLabel4", "", QColor(192, 220, 192)}, {"cxLabel5", "Esgotado", QColor()},
                    {"cxLabel6", "", QColor(160, 160, 164)}, {"cxLabel7", "Inativo", QColor()}};
    auto* linhaLegenda = new QHBoxLayout;
    for (const auto& l : legendas) {
        auto* rotulo = new QLabel(QString::fromUtf8(l.texto), this);
        rotulo->setObjectName(QString::fromLatin1(l.nome));
        if (l.cor.isValid()) {
            rotulo->setFixedSize(16, 16);
            rotulo->setAutoFillBackground(true);
            QPalette p = rotulo->palette();
            p.setColor(QPalette::Window, l.cor);
            rotulo->setPalette(p);
        } else {
            QFont f = rotulo->font();
            f.setBold(true);
            rotulo->setFont(f);
        }
        m_legenda.append(rotulo);
        linhaLegenda->addWidget(rotulo);
        if (!l.cor.isValid()) {
            legenda->addLayout(linhaLegenda);
            linhaLegenda = new QHBoxLayout;
        }
    }

    // Each editor takes the places its column keeps: quantities three, prices, unit discounts and
    // rates four; a further digit is not taken.
    m_quantidade = calc("cxEdt", "QUANTIDADE");
    m_quantidade->setDecimals(3);
    m_quantidade->setKind(ui::NumericKind::quantity());
    m_unidade = texto("cxDBTextEdit3", "UNIDADE_FISCAL");
    m_preco = calc("DBEdt_VrUnit", "PRECO_UNITARIO");
    m_preco->setKind(ui::NumericKind::price());
    m_valorDesconto = calc("cxDBCalcVrDescto", "VALOR_DESCONTO_UNITARIO");
    m_valorDesconto->setKind(ui::NumericKind::price(), TextoDescontoNegativo());
    m_precoTabela = calc("cxDBTextEdit7", "PRECO_UNITARIO_TABELA");
    m_precoTabela->setKind(ui::NumericKind::price());
    // The table price is shown only and never takes the focus.
    m_precoTabela->setEditorReadOnly(true);
    m_precoTabela->setFocusPolicy(Qt::NoFocus);
    m_total = calc("cxDBCalcVrTotal", "PRECO_TOTAL");
    m_total->setKind(ui::NumericKind::money());
    m_taxaDesconto = calc("cxDBCalcTxDescto", "TAXA_DESCONTO_UNITARIO");
    m_taxaDesconto->setKind(ui::NumericKind::rate(), TextoDescontoNegativo());

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Btn_Ok"));
    m_cancela = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancela->setObjectName(QStringLiteral("Btn_Cancela"));
    m_alteraPreco = new QAction(QStringLiteral("[F5] Altera Preço"), this);
    m_alteraPreco->setObjectName(QStringLiteral("act_AlteraPreco"));
    m_alteraPreco->setShortcut(QKeySequence(Qt::Key_F5));
    // The F5 action fires only while this window is active. eventFilter also forwards a plain F5
    // from any control to the same action.
    m_alteraPreco->setShortcutContext(Qt::WindowShortcut);
    addAction(m_alteraPreco);
    m_btnAlteraPreco = new QPushButton(m_alteraPreco->text(), this);
    m_btnAlteraPreco->setObjectName(QStringLiteral("btnAlteraPreco"));
    m_btnAlteraPreco->setFocusPolicy(Qt::NoFocus);
    // The button stays hidden until ConfiguraPreco shows it for the setting "P", and it never
    // takes the keyboard focus.
    m_btnAlteraPreco->setVisible(false);
    for (QPushButton* b : {m_ok, m_cancela, m_btnAlteraPreco}) {
        // No button becomes the dialog's default. Enter is handled entirely by eventFilter, which
        // moves between fields instead of pressing a button.
        b->setAutoDefault(false);
    }
    connect(m_btnAlteraPreco, &QPushButton::clicked, m_alteraPreco, &QAction::trigger);
    connect(m_alteraPreco, &QAction::triggered, this, [this] { act_AlteraPrecoExecute(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
    connect(m_cancela, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_quantidade, &QLineEdit::textEdited, this, [this] {
        // Every change reaches the line and its total at once, but the editor keeps what is
        // being typed: re-showing the stored value ("1,000") under the cursor would turn "1,5"
        // into 1,0005.
        const QString digitado = m_quantidade->text();
        const int cursor = m_quantidade->cursorPosition();
        // A quantity the editor refuses (a negative) was said and put back: it stays put back.
        const bool aceito = m_quantidade->updateRecord();
        // The line is recomputed as a quantity change after every keystroke; recalcula does
        // nothing unless the row is being edited.
        recalcula(Quantidade);
        if (aceito && m_quantidade->text() != digitado) {
            QSignalBlocker bloqueio(m_quantidade);
            m_quantidade->setText(digitado);
            m_quantidade->setCursorPosition(cursor);
        }
        m_quantidade->setFocus();
    });
    // Leaving the quantity shows the stored value in the field's format again.
    connect(m_quantidade, &QLineEdit::editingFinished, this, [this] {
        db::Table& g = linha();
        if (g.isActive()) {
            const db::Field& q = g.fieldByName(QStringLiteral("QUANTIDADE"));
            // Uses the column's own display format, or ",0.000" when it has none; a null quantity
            // leaves the box empty.
            const QString formato = q.displayFormat().isEmpty() ? QStringLiteral(",0.000") : q.displayFormat();
            m_quantidade->setText(q.isNull() ? QString() : text::formatFloat(formato, q.asFloat()));
        }
    });

    m_status = new ui::StatusPanelBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    // Panel 0, the wide one, carries the hint for the focused control, set in eventFilter. Panel 1
    // is 140 wide and shows the mode.
    m_status->addPanel();
    m_status->addPanel(140);
    m_status->setPanelText(1, QStringLiteral(" Modo Quantidade"));

    // Layout.
    auto* form = new QGridLayout;
    int linhaForm = 0;
    // Puts a caption in column 0 and its widget in column 1, and makes the caption the widget's
    // buddy; eventFilter finds the status hint through that buddy link. When guardado is given,
    // the caption is kept so it can later be renamed or hidden.
    auto par = [this, form, &linhaForm](const QString& rotulo, QWidget* w, QLabel** guardado = nullptr) {
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(w);
        form->addWidget(l, linhaForm, 0);
        form->addWidget(w, linhaForm, 1);
        ++linhaForm;
        if (guardado) {
            *guardado = l;
        }
    };
    par(QStringLiteral("Seq."), m_seq);
    par(QStringLiteral("Código do Item"), m_referencia, &m_rotuloReferencia);
    m_rotuloReferencia->setObjectName(QStringLiteral("cxLabel2"));
    par(QStringLiteral("Descrição"), m_descricao);
    par(QStringLiteral("TI"), m_tipo);
    par(QStringLiteral("CF"), m_nbm);
    par(QStringLiteral("Cor/Tecido"), m_cor);
    auto* linhaGrade = new QHBoxLayout;
    linhaGrade->addWidget(m_grupoGrade);
    linhaGrade->addLayout(legenda);
    // The size grid and its legend take a full row spanning both columns.
    form->addLayout(linhaGrade, linhaForm++, 0, 1, 2);
    par(QStringLiteral("Quantidade"), m_quantidade);
    par(QStringLiteral("UN"), m_unidade);
    par(QStringLiteral("Preço unitário"), m_preco);
    par(QStringLiteral("Vr Desconto"), m_valorDesconto, &m_rotuloValorDesconto);
    par(QStringLiteral("Pr. Tabela"), m_precoTabela);
    par(QStringLiteral("Pr. Total"), m_total);
    par(QStringLiteral("Tx Descto"), m_taxaDesconto, &m_rotuloTaxaDesconto);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_btnAlteraPreco);
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancela);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botoes);
    layout->addWidget(m_status);

    // Tab order as the form lists its controls (the total is never a tab stop).
    QWidget* ordem[] = {m_seq, m_referencia, m_descricao, m_cor};
    for (size_t i = 0; i + 1 < std::size(ordem); ++i) {
        setTabOrder(ordem[i], ordem[i + 1]);
    }
    // The size boxes follow the colour in tab order, from QTD1 to QTD12.
    QWidget* anterior = m_cor;
    for (ui::DBSpinEdit* q : m_qtd) {
        setTabOrder(anterior, q);
        anterior = q;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_quantidade, m_unidade, m_preco, m_valorDesconto, m_total,
                                                      m_taxaDesconto, m_ok, m_cancela}) {
        setTabOrder(anterior, w);
        anterior = w;
    }

    // aoSair decides what happens when a watched editor is left. A non-null return sends the focus
    // back to that widget; nullptr lets the focus move on.
    m_saida = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget* agora) { return aoSair(deixado, agora); });
    for (QWidget* w : std::initializer_list<QWidget*>{m_referencia, m_descricao, m_taxaDesconto, m_valorDesconto, m_preco,
                                                      m_total, m_quantidade}) {
        m_saida->watch(w);
    }
    m_saida->skipWhenGoingTo(m_cancela);

    // The filter covers only the widgets that exist now; every hint and key rule in eventFilter
    // depends on it, so a widget created later gets neither.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }
}

// Clears the hooks so the data module cannot call into a destroyed dialog.
TfrmItemG::~TfrmItemG()
{
    ligaGanchos(false);
}

// n is 1-based (1 to 12); at() requires it to be in range.
QLabel* TfrmItemG::cxlbQtd(int n) const
{
    return m_rotulosQtd.at(n - 1);
}

db::Table& TfrmItemG::linha() const
{
    // The current row of the line table; this assumes a data module exists.
    return DM_Cupom()->ibctbVEN_PedidoG();
}

// Installs or clears the data module's callbacks for the size editors. They are set while the
// dialog is shown and cleared in done and in the destructor.
void TfrmItemG::ligaGanchos(bool ligar)
{
    TDM_Cupom* dm = DM_Cupom();
    if (!dm) {
        return;
    }
    if (!ligar) {
        dm->aplicaTamanho = nullptr;
        dm->mostraRotuloTamanho = nullptr;
        return;
    }
    dm->aplicaTamanho = [this](int n, const EstadoTamanho& estado) {
        // value() returns nullptr for an n outside 1 to 12, so an unknown size is ignored.
        ui::DBSpinEdit* q = m_qtd.value(n - 1);
        if (!q) {
            return;
        }
        QPalette p = q->palette();
        // The colour applies only to the disabled look, so a disabled box shows the size's state.
        // The enabled state changes only when the hook says so.
        p.setColor(QPalette::Disabled, QPalette::Base, estado.corDesabilitado);
        q->setPalette(p);
        if (estado.mudaHabilitacao) {
            q->setEnabled(estado.habilitado);
        }
    };
    dm->mostraRotuloTamanho = [this](int n, bool visivel) {
        if (ui::DBLabel* l = m_rotulosQtd.value(n - 1)) {
            l->setVisible(visivel);
        }
    };
}

void TfrmItemG::setVisible(bool visible)
{
    // The controls the settings hide are hidden before the dialog takes its size at showing,
    // so that every showing is sized to what it shows.
    if (visible && !isVisible()) {
        // The check against isVisible() runs this only on a hidden-to-shown change; a repeated
        // show call on an open dialog does not.
        mostraControlesDoModo();
    }
    QDialog::setVisible(visible);
}

void TfrmItemG::mostraControlesDoModo()
{
    // The grid and its legend follow UTILIZA_GRADE. The four discount widgets, editors and
    // captions, are shown only when DESCONTO_UNITARIO is exactly "S".
    const bool grade = comGrade();
    m_grupoGrade->setVisible(grade);
    for (QLabel* l : m_legenda) {
        l->setVisible(grade);
    }
    const bool desconto = Parametros().DESCONTO_UNITARIO == QLatin1String("S");
    for (QWidget* w : std::initializer_list<QWidget*>{m_valorDesconto, m_rotuloValorDesconto, m_taxaDesconto, m_rotuloTaxaDesconto}) {
        w->setVisible(desconto);
    }
}

void TfrmItemG::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The hooks are connected before FormShow, whose colour change call for an edited line reaches
    // the size boxes through them. FormActivate runs last, so ConfiguraPreco settles the price
    // editor's read-only state and focus policy.
    ligaGanchos(true);
    FormShow();
    FormActivate();
}

void TfrmItemG::done(int resultado)
{
    // accept and reject both end here, so the hooks are cleared on every way of closing.
    ligaGanchos(false);
    QDialog::done(resultado);
}

void TfrmItemG::FormShow()
{
    const bool grade = comGrade();
    mostraControlesDoModo();
    // With sizes, the quantity is the sum set by somaGrade and cannot be typed.
    m_quantidade->setEditorReadOnly(grade);
    m_rotuloReferencia->setText(grade ? QStringLiteral("Referência") : QStringLiteral("Código do Item"));

    db::Table& g = linha();
    // The item code can be changed only for a line that is not in edit state.
    m_referencia->setEnabled(g.state() != db::DataSetState::Edit);
    const double taxa = g.fieldByName(QStringLiteral("TAXA_DESCONTO_UNITARIO")).asFloat();
    // A positive rate drives the discount value, so the value editor is locked while the rate is
    // above 0. For example, a rate of 10 makes the value read-only, and a rate of 0 leaves it
    // writable; recalcula repeats this rule after each recomputation.
    m_valorDesconto->setEditorReadOnly(taxa > 0);
    m_valorDesconto->setCursor(taxa > 0 ? Qt::ForbiddenCursor : Qt::IBeamCursor);

    const PermissaoPreco permissao = PermissaoAlteraPreco(Parametros().UTILIZA_ALTERACAO_PRECO, Sys().Nivel_Usuario);
    if (!permissao.f5Disponivel) {
        // Once hidden the action stays hidden for the rest of the run.
        m_alteraPrecoBloqueado = true;
    }
    if (m_alteraPrecoBloqueado) {
        m_alteraPreco->setEnabled(false);
        m_alteraPreco->setVisible(false);
        m_btnAlteraPreco->setVisible(false);
    }
    m_preco->setEditorReadOnly(!permissao.precoEditavel);
    m_preco->setFocusPolicy(permissao.precoEditavel ? Qt::StrongFocus : Qt::ClickFocus);

    if (m_referencia->isEnabled()) {
        m_referencia->setFocus();
        // When the caller has already picked an item, the lookup runs straight away, without
        // waiting for the code box to be left.
        if (FItemSelecionado) {
            if (m_referencia->text().isEmpty()) {
                // The caller wrote the picked code into the line: that is what is looked up.
                m_referencia->setText(g.fieldByName(QStringLiteral("CODIGO_DO_ITEM")).asString());
            }
            Edt_ReferenciaExit();
        }
    } else {
        m_quantidade->setFocus();
    }

    // Each showing reopens the colour list for the line's item and resets the twelve size boxes to
    // disabled, with the button colour as their base; only the hooks enable them again.
    abreCores();
    for (ui::DBSpinEdit* q : m_qtd) {
        QPalette p = q->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Button));
        q->setPalette(p);
        q->setEnabled(false);
    }
    // An existing line replays its stored colour through the data module, which brings the size
    // boxes back to match that colour.
    if (FAlterando) {
        DM_Cupom()->ibctbVEN_PedidoGCODIGO_DA_COR_TECIDOChange(g.fieldByName(QStringLiteral("CODIGO_DA_COR_TECIDO")));
    }
}

void TfrmItemG::FormActivate()
{
    mostraControlesDoModo();
    ConfiguraPreco();
}

// With the setting "S" the unit price can be typed; with "P" it stays locked but the F5 button
// appears, unless the action was blocked in FormShow; with any other value it stays locked. The
// total is always read-only and takes the focus only by a click.
void TfrmItemG::ConfiguraPreco()
{
    const QString parametro = Parametros().UTILIZA_ALTERACAO_PRECO;
    const bool editavel = parametro == QLatin1String("S");
    m_preco->setFocusPolicy(editavel ? Qt::StrongFocus : Qt::ClickFocus);
    m_preco->setEditorReadOnly(!editavel);
    if (parametro == QLatin1String("P") && !m_alteraPrecoBloqueado) {
        m_btnAlteraPreco->setVisible(true);
    }
    m_total->setEditorReadOnly(true);
    m_total->setFocusPolicy(Qt::ClickFocus);
    // The focus returns to the code box only while no code has been entered there.
    if (m_referencia->text().isEmpty() && m_referencia->isEnabled()) {
        m_referencia->setFocus();
    }
    m_status->setPanelText(1, QStringLiteral(" Modo Quantidade"));
}

// The query is closed first so it never keeps an earlier item's colours. With no item code it
// stays closed and the colour list is empty. The list source is set again on every call.
void TfrmItemG::abreCores()
{
    if (!m_cores) {
        return;
    }
    m_cores->close();
    const QString item = linha().fieldByName(QStringLiteral("CODIGO_DO_ITEM")).asString();
    if (!item.isEmpty()) {
        m_cores->setParam(QStringLiteral("pCODIGO_DO_ITEM"), item);
        m_cores->open();
    }
    m_cor->setListSource(m_cores.get(), QStringLiteral("CODIGO_DA_COR_TECIDO"), QStringLiteral("DESCRICAO_DA_COR_TECIDO"));
}

bool TfrmItemG::Edt_ReferenciaExit()
{
    db::Table& g = linha();
    const bool grade = comGrade();
    // With sizes the text is searched as a reference, otherwise as an item code. The item is
    // copied with the price table of the order header, taken from VEN_PedidoC's CODIGO_DA_TABELA.
    const std::optional<QString> codigo = LocalizaItemPedido(m_referencia->text(), grade);
    // A failed search and a failed copy give the same message and leave the focus in the code box.
    if (!codigo || !CopiaItemParaLinha(g, *codigo, grade, DM_Cupom()->ibctbVEN_PedidoC().fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString())) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("Item não Encontrado !"));
        if (m_referencia->isEnabled()) {
            m_referencia->setFocus();
        }
        return false;
    }
    // The box then shows the row's own value (REFERENCIA with sizes, CODIGO_DO_ITEM without) and
    // writes it back to the row.
    m_referencia->setText(g.fieldByName(grade ? QStringLiteral("REFERENCIA") : QStringLiteral("CODIGO_DO_ITEM")).asString());
    m_referencia->updateRecord();
    abreCores();
    // When the description is editable, ConfiguraPreco is left for later: aoSair runs it once the
    // description is left.
    if (g.fieldByName(QStringLiteral("EDITA_DESCRICAO_DO_ITEM")).asString() != QLatin1String("S")) {
        ConfiguraPreco();
    }
    return true;
}

QWidget* TfrmItemG::aoSair(QWidget* deixado, QWidget* agora)
{
    Q_UNUSED(agora);
    // A value the editor's kind refuses was said there and not written: back to it.
    if (auto* editor = dynamic_cast<ui::DataEditor*>(deixado); editor != nullptr && !editor->updateRecord()) {
        return deixado;
    }
    if (deixado == m_referencia) {
        // A disabled code box runs no lookup and lets the focus go on.
        if (!m_referencia->isEnabled()) {
            return nullptr;
        }
        if (!Edt_ReferenciaExit()) {
            return m_referencia;
        }
        // After a successful lookup the description becomes writable only when the item's
        // EDITA_DESCRICAO_DO_ITEM is "S".
        m_descricao->setEditorReadOnly(
            linha().fieldByName(QStringLiteral("EDITA_DESCRICAO_DO_ITEM")).asString() != QLatin1String("S"));
        return nullptr;
    }
    if (deixado == m_descricao) {
        ConfiguraPreco();
    } else if (deixado == m_taxaDesconto || deixado == m_valorDesconto) {
        // A refused negative discount keeps the focus in its editor and the line is not
        // recomputed. Otherwise the line is recomputed from the edited rate or value.
        if (descontoRecusado(deixado == m_taxaDesconto ? QStringLiteral("TAXA_DESCONTO_UNITARIO")
                                                       : QStringLiteral("VALOR_DESCONTO_UNITARIO"))) {
            return deixado;
        }
        recalcula(deixado == m_taxaDesconto ? Taxa : Valor);
    } else if (deixado == m_preco) {
        recalcula(Preco);
    } else if (deixado == m_quantidade) {
        recalcula(Quantidade);
    } else if (deixado == m_total) {
        // Leaving the total hands the row to AplicaQuantidadeDoTotal instead of recalcula.
        AplicaQuantidadeDoTotal(linha());
    }
    return nullptr;
}

bool TfrmItemG::descontoRecusado(const QString& coluna)
{
    db::Table& g = linha();
    // Outside edit state nothing is checked, and the discount is accepted.
    if (!g.isEditing()) {
        return false;
    }
    // An empty message from RecusaDescontoNegativo means the discounts are acceptable.
    const QString mensagem = RecusaDescontoNegativo(g);
    if (mensagem.isEmpty()) {
        return false;
    }
    kit::TMensagens::MSG_Atencao(mensagem);
    // The column goes back to what it held when its editor was entered; what is still negative
    // after that (set by no editor) becomes 0.
    g.fieldByName(coluna).setValue(m_descontoAntes.value(coluna, 0));
    for (const QString& col : {QStringLiteral("TAXA_DESCONTO_UNITARIO"), QStringLiteral("VALOR_DESCONTO_UNITARIO")}) {
        if (g.fieldByName(col).asFloat() < 0) {
            g.fieldByName(col).setAsFloat(0);
        }
    }
    return true;
}

void TfrmItemG::recalcula(int origem)
{
    db::Table& g = linha();
    // Recomputation happens only while the row is being edited; in any other state the row is not
    // touched.
    if (!g.isEditing()) {
        return;
    }
    const OrigemRecalculo o = origem == Taxa ? OrigemRecalculo::TaxaDesconto
        : origem == Valor                    ? OrigemRecalculo::ValorDesconto
        : origem == Preco                    ? OrigemRecalculo::PrecoUnitario
                                             : OrigemRecalculo::Quantidade;
    // The rules recompute the row from the column named by the origin, so the origin decides which
    // of rate, value, price and quantity count as given.
    RecalculaLinha(g, o);
    const bool comTaxa = g.fieldByName(QStringLiteral("TAXA_DESCONTO_UNITARIO")).asFloat() > 0;
    m_valorDesconto->setEditorReadOnly(comTaxa);
    m_valorDesconto->setCursor(comTaxa ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TfrmItemG::somaGrade()
{
    db::Table& g = linha();
    if (!g.isEditing()) {
        return;
    }
    // The quantity becomes the integer sum of the size quantities, and the line is then recomputed
    // as if the quantity had been typed.
    g.fieldByName(QStringLiteral("QUANTIDADE")).setAsInteger(SomaTamanhos(g));
    recalcula(Quantidade);
}

void TfrmItemG::act_AlteraPrecoExecute()
{
    // F5 unlocks the price only when three things hold: the action is enabled, the setting is "P",
    // and AutorizaSupervisor agrees.
    if (!m_alteraPreco->isEnabled()) {
        return;
    }
    if (Parametros().UTILIZA_ALTERACAO_PRECO != QLatin1String("P") || !AutorizaSupervisor()) {
        return;
    }
    // The unlock lasts until ConfiguraPreco runs again (at the next showing, or after leaving the
    // code or the description), which locks the price once more.
    m_preco->setEditorReadOnly(false);
    m_preco->setFocusPolicy(Qt::StrongFocus);
    m_preco->setFocus();
}

void TfrmItemG::consultaProdutos()
{
    TFConsulta consulta(this);
    // The query is limited to the price table of the order header.
    consulta.TabPrecoSel = DM_Cupom()->ibctbVEN_PedidoC().fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString();
    ui::ModalRunner::exec(consulta);
    // Closing the query with nothing picked leaves the line and the code box as they were.
    if (consulta.Item_Selecionado.isEmpty()) {
        return;
    }
    db::Table& g = linha();
    // The pick goes into REFERENCIA with sizes, otherwise into CODIGO_DO_ITEM, and then into the
    // box, so the lookup searches that text.
    g.fieldByName(comGrade() ? QStringLiteral("REFERENCIA") : QStringLiteral("CODIGO_DO_ITEM")).setAsString(consulta.Item_Selecionado);
    m_referencia->setText(consulta.Item_Selecionado);
    // The lookup runs now: the keyboard comes back to this dialog only after the query has gone,
    // so the code box would not see itself left.
    if (QWidget* volta = m_saida->run(m_referencia, m_descricao)) {
        volta->setFocus();
        return;
    }
    m_descricao->setFocus();
}

void TfrmItemG::Btn_OkClick()
{
    // The editor still holding the focus is settled first (OK by its shortcut).
    if (QWidget* foco = focusWidget(); foco && m_saida->isWatched(foco)) {
        // A refusal from the exit rules, such as an unknown item or a negative discount, stops the
        // confirmation and moves the focus back.
        if (QWidget* volta = m_saida->run(foco, m_ok)) {
            volta->setFocus();
            return;
        }
    }
    // Writes every data editor in the dialog; one refused value stops the confirmation.
    if (!ui::updateRecord(this)) {
        return;
    }
    db::Table& g = linha();
    if (!g.isEditing()) {
        return;
    }
    ContextoOk ctx;
    TDM_Cupom* dm = DM_Cupom();
    // The hook is optional; the line counts as consignment only when the hook exists and returns
    // tdConsignado.
    if (dm->tipoDestinacaoPedido) {
        const std::optional<TTipoDestinacao> tipo = dm->tipoDestinacaoPedido();
        ctx.consignado = tipo && *tipo == TTipoDestinacao::tdConsignado;
    }
    ctx.cliente = dm->ibctbVEN_PedidoC().fieldByName(QStringLiteral("CODIGO")).asString();
    ctx.utilizaGrade = comGrade();
    ctx.impostos = Parametros().IMPOSTOS == QLatin1String("S");
    // ConfirmaItem recomputes and checks the row with this context; on refusal it gives the
    // message, whether it is an error, and which control should take the focus.
    const ResultadoOk r = ConfirmaItem(g, ctx);
    if (!r.aceito) {
        if (r.erro) {
            kit::TMensagens::MSG_Erro(r.mensagem);
        } else {
            kit::TMensagens::MSG_Atencao(r.mensagem);
        }
        // The focus moves only to a target that can take it: an enabled code box or colour list,
        // or a visible discount editor.
        if (r.foco == FocoOk::Referencia && m_referencia->isEnabled()) {
            m_referencia->setFocus();
        } else if (r.foco == FocoOk::Cor && m_cor->isEnabled()) {
            m_cor->setFocus();
        } else if (r.foco == FocoOk::TaxaDesconto && m_taxaDesconto->isVisible()) {
            m_taxaDesconto->setFocus();
        } else if (r.foco == FocoOk::ValorDesconto && m_valorDesconto->isVisible()) {
            m_valorDesconto->setFocus();
        }
        return;
    }
    accept();
}

bool TfrmItemG::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The hint of the entered control (Edt_ReferenciaEnter) and the description's rule
        // (DBEdt_DescricaoEnter).
        if ((watched == m_taxaDesconto || watched == m_valorDesconto) && DM_Cupom() && linha().isActive()) {
            const QString col = watched == m_taxaDesconto ? QStringLiteral("TAXA_DESCONTO_UNITARIO")
                                                          : QStringLiteral("VALOR_DESCONTO_UNITARIO");
            const QVariant v = linha().fieldByName(col).value();
            m_descontoAntes.insert(col, v.isNull() || v.toDouble() < 0 ? QVariant(0) : v);
        }
        if (watched == m_referencia) {
            m_status->setPanelText(0, QStringLiteral("Código do Item   Consulta[F1]"));
        } else if (auto* botao = qobject_cast<QPushButton*>(watched)) {
            // A button's hint repeats its own text, so OK and Cancel each name themselves.
            m_status->setPanelText(0, QStringLiteral("  Confirma ") + botao->text());
        } else if (auto* editor = dynamic_cast<ui::DataEditor*>(watched)) {
            // The caption the field has on the window, not the column's name.
            QString dica = editor->dataFieldName();
            // The caption is found through its buddy link, set by par in the constructor.
            // Ampersands and a trailing colon are removed. An editor without a caption shows its
            // column name.
            for (const QLabel* rotulo : findChildren<QLabel*>()) {
                if (rotulo->buddy() == watched && !rotulo->text().isEmpty()) {
                    dica = rotulo->text().remove(QLatin1Char('&')).trimmed();
                    if (dica.endsWith(QLatin1Char(':'))) {
                        dica.chop(1);
                    }
                    break;
                }
            }
            m_status->setPanelText(0, dica);
        }
        if (watched == m_descricao && DM_Cupom()) {
            m_descricao->setEditorReadOnly(
                linha().fieldByName(QStringLiteral("EDITA_DESCRICAO_DO_ITEM")).asString() != QLatin1String("S"));
        }
        // Focus events always go on to the base filter; the hints above only add to them.
        return QDialog::eventFilter(watched, event);
    }
    // Keys are handled only while the dialog is visible.
    if (event->type() != QEvent::KeyPress || !isVisible()) {
        return QDialog::eventFilter(watched, event);
    }
    auto* tecla = static_cast<QKeyEvent*>(event);
    if (watched == m_referencia && tecla->key() == Qt::Key_F1) {
        consultaProdutos();
        return true;
    }
    // Only a plain F5 is forwarded to the action, from any control; with a modifier the key goes
    // on unhandled.
    if (tecla->key() == Qt::Key_F5 && tecla->modifiers() == Qt::NoModifier) {
        m_alteraPreco->trigger();
        return true;
    }
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        // While the colour list is open, Enter is left to the list so it can pick the entry.
        if (watched == m_cor && m_cor->isListOpen()) {
            return false;
        }
        if (qobject_cast<QPushButton*>(watched)) {
            // Buttons have no default role, so Enter clicks the button that has the focus.
            static_cast<QPushButton*>(watched)->click();
            return true;
        }
        if (watched == m_total) {
            // Enter in the total runs its exit rules toward OK, then gives the focus to OK or to
            // the widget the rules send it back to.
            if (QWidget* volta = m_saida->run(m_total, m_ok)) {
                volta->setFocus();
            } else {
                m_ok->setFocus();
            }
            return true;
        }
        // In line edits, combo boxes and spin boxes, Enter acts like Tab. On other widgets it goes
        // on unhandled.
        if (qobject_cast<QLineEdit*>(watched) || qobject_cast<QComboBox*>(watched) || qobject_cast<QAbstractSpinBox*>(watched)) {
            focusNextChild();
            return true;
        }
        return false;
    }
    if (tecla->key() == Qt::Key_Escape) {
        // Esc in the code box cancels the dialog; anywhere else it steps back one field.
        if (watched == m_referencia) {
            reject();
        } else {
            focusPreviousChild();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quintor
