#include "kit/TComboBoxTolm.h"

#include "kit/Programa.h"
#include "platform/db/Connection.h"
#include "platform/os/Clock.h"

#include <QComboBox>
#include <QDate>
#include <QSignalBlocker>

namespace kit {

TComboBoxTolm::TComboBoxTolm(QComboBox* cxComboBox)
    : m_combo(cxComboBox)
{
}

QStringList TComboBoxTolm::Items() const
{
    QStringList items;
    if (m_combo) {
        for (int i = 0; i < m_combo->count(); ++i) {
            items << m_combo->itemText(i);
        }
    }
    return items;
}

void TComboBoxTolm::setItems(const QStringList& items)
{
    if (m_combo) {
        m_combo->clear();
        // Filling chooses nothing: the combo itself would choose the first item added, and tell.
        const QSignalBlocker calado(m_combo);
        m_combo->addItems(items);
        m_combo->setCurrentIndex(-1);
    }
}

QString TComboBoxTolm::Value() const
{
    const int index = IndexItem();
    // The bounds are checked because setItems and setValues can leave the two lists with different
    // lengths. An index without a value, or -1, answers an empty string.
    return index >= 0 && index < m_values.size() ? m_values[index] : QString();
}

int TComboBoxTolm::IndexItem() const
{
    return m_combo ? m_combo->currentIndex() : -1;
}

void TComboBoxTolm::setIndexItem(int index)
{
    if (m_combo) {
        m_combo->setCurrentIndex(index);
    }
}

void TComboBoxTolm::Clear()
{
    if (m_combo) {
        m_combo->clear();
    }
    // Both lists are emptied together, so the index pairing starts again from zero.
    m_values.clear();
}

void TComboBoxTolm::adiciona(const QString& item, const QString& value)
{
    if (m_combo) {
        // Adding an item to a combo with no selection makes it select the first item. Restoring
        // antes under the blocker keeps the selection unchanged and sends no signal.
        const int antes = m_combo->currentIndex();
        const QSignalBlocker calado(m_combo);
        m_combo->addItem(item);
        m_combo->setCurrentIndex(antes);
    }
    m_values << value;
}

void TComboBoxTolm::selecionaValor(const QString& value)
{
    // indexOf answers -1 for an unknown value, and setting index -1 clears the selection.
    setIndexItem(int(m_values.indexOf(value)));
}

void TComboBoxTolm::CarregaMes(const QString& ItemPadrao, const QString&, bool OpcaoTodos)
{
    static const char* const meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                                        "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    Clear();
    if (OpcaoTodos) {
        adiciona(QStringLiteral("Todos"), QStringLiteral("%"));
    }
    for (int mes = 1; mes <= 12; ++mes) {
        // Each value is a two-digit month (March gives "03"), the same form that the "Atual"
        // default looks for.
        adiciona(QString::fromUtf8(meses[mes - 1]), QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
    }
    if (ItemPadrao == QLatin1String("Atual")) {
        // With OpcaoTodos the months sit one position later, so selecting by value rather than by
        // index still finds the current month.
        selecionaValor(QStringLiteral("%1").arg(os::Clock::today().month(), 2, 10, QLatin1Char('0')));
    } else {
        setIndexItem(0);
    }
}

void TComboBoxTolm::CarregaAno(const QString& ItemPadrao, const QString&, bool OpcaoTodos)
{
    Clear();
    if (OpcaoTodos) {
        adiciona(QStringLiteral("Todos"), QStringLiteral("%"));
    }
    const int atual = os::Clock::today().year();
    // For a current year Y the items run Y, Y-1 and so on down to Y-30, which is 31 entries.
    for (int ano = atual; ano >= atual - 30; --ano) {
        adiciona(QString::number(ano), QString::number(ano));
    }
    if (ItemPadrao == QLatin1String("Atual")) {
        selecionaValor(QString::number(atual));
    } else {
        setIndexItem(0);
    }
}

bool TComboBoxTolm::carregaLista(db::Connection& conexao, const QString& sql, const QString& todos,
                                 const std::function<QString(const QString&, const QString&)>& texto)
{
    // An empty statement means there is no query for this list. The list is emptied, and the false
    // answer makes the caller skip choosing a default.
    if (sql.isEmpty()) {
        Clear();
        return false;
    }
    // The query runs before Clear, so if select throws, the previous list stays in place.
    auto linhas = conexao.select(sql);
    Clear();
    bool primeira = true;
    while (linhas->next()) {
        if (primeira && !todos.isEmpty()) {
            adiciona(todos, QStringLiteral("%"));
        }
        primeira = false;
        // Column 0 is the code, kept as the value; column 1 is the description that texto turns
        // into the caption.
        const QString codigo = linhas->value(0).toString();
        adiciona(texto(codigo, linhas->value(1).toString()), codigo);
    }
    return true;
}

void TComboBoxTolm::selecionaPadrao(bool peloValor, const QString& valor)
{
    if (peloValor) {
        selecionaValor(valor);
    } else {
        // Index 0 is chosen when anything was loaded, and -1 when the list is empty.
        setIndexItem(m_values.isEmpty() ? -1 : 0);
    }
}

namespace {
QString codigoEDescricao(const QString& codigo, const QString& descricao)
{
    return codigo + QLatin1Char(' ') + descricao;
}
} // namespace

void TComboBoxTolm::CarregaClientes(db::Connection& conexao, const QString& ItemPadrao, const QString&,
                                    bool OpcaoTodos, const QString& clientePadrao)
{
    const auto texto = [](const QString& codigo, const QString& nome) {
        // The name is padded to 40 columns and never cut. For example, name "Loja" with code "7"
        // gives "Loja" followed by 36 blanks, then " - 7".
        return nome.leftJustified(40, QLatin1Char(' ')) + QStringLiteral(" - ") + codigo;
    };
    if (carregaLista(conexao, perfil().sqlClientes, OpcaoTodos ? QStringLiteral("Todos") : QString(), texto)) {
        // Only "Param" selects clientePadrao by value; any other ItemPadrao takes the first item.
        selecionaPadrao(ItemPadrao == QLatin1String("Param"), clientePadrao);
    }
}

void TComboBoxTolm::CarregaEmpresa(db::Connection& conexao, const QString& ItemPadrao, const QString&,
                                   bool OpcaoTodos, const QString& empresaSessao)
{
    if (carregaLista(conexao, perfil().sqlEmpresas, OpcaoTodos ? QStringLiteral("Todos") : QString(),
                     codigoEDescricao)) {
        // Only "Padrao" selects empresaSessao by value; any other ItemPadrao takes the first item.
        selecionaPadrao(ItemPadrao == QLatin1String("Padrao"), empresaSessao);
    }
}

void TComboBoxTolm::CarregaFamilia(db::Connection& conexao, const QString& ItemPadrao, const QString&,
                                   bool OpcaoTodos)
{
    if (carregaLista(conexao, perfil().sqlFamilias, OpcaoTodos ? QStringLiteral("Todas") : QString(),
                     codigoEDescricao)) {
        // Here ItemPadrao is itself the value to select, unless it is "Todas", which takes the
        // first item.
        selecionaPadrao(ItemPadrao != QLatin1String("Todas"), ItemPadrao);
    }
}

} // namespace kit
