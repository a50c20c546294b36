#pragma once

#include "platform/ui/NumericKind.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QFormLayout;
class QWidget;

namespace db { class DataSet; }
namespace ui {
class DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBLabel;
class DBLookupComboBox;
class DBMaskEdit;
class DBTextEdit;
}

namespace kit {

// Builds the data editors of a registration card: each editor is bound to a column of a table,
// added to a labelled form row and told to the window (`Registro`, optional) by its column, so
// that a refused check can put the keyboard on it. An editor gets the name it is given, else a
// prefix and its column ("ed_", "cb_", "lb_"). Each window keeps its own columns, captions and
// masks; the masks both programs write the same way are here.
class EditoresFicha
{
public:
    using Registro = std::function<void(const QString& campo, QWidget* editor)>;

    static const QString MascaraCpf;        // "999.999.999-99"
    static const QString MascaraCnpj;       // "99.999.999/9999-99"
    static const QString MascaraCep;        // "99.999-999"
    static const QString MascaraTelefone;   // "(99) 9999-9999", as phones are stored: "(19) 3455-1620"
    static const QString MascaraCelular;    // "(99) 99999-9999"

    explicit EditoresFicha(Registro registra = {});

    // Text in capitals unless `maiusculas` is false.
    ui::DBTextEdit* texto(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo, const QString& rotulo,
                          bool maiusculas = true);
    ui::DBTextEdit* texto(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo, const QString& rotulo,
                          const QString& nome, bool maiusculas = true);
    ui::DBMaskEdit* mascara(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                            const QString& rotulo, const QString& mascara);
    ui::DBMaskEdit* mascara(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                            const QString& rotulo, const QString& nome, const QString& mascara);
    // A phone: the phone mask, or the mobile mask for a stored number of eleven digits.
    ui::DBMaskEdit* telefone(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                             const QString& rotulo);
    ui::DBDateEdit* data(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo, const QString& rotulo);
    // A number of the given kind (money unless said).
    ui::DBCalcEdit* valor(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo, const QString& rotulo,
                          ui::NumericKind tipo = ui::NumericKind::money());
    // A fixed list of values.
    ui::DBComboBox* lista(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo, const QString& rotulo,
                          const QStringList& itens);
    ui::DBComboBox* lista(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo, const QString& rotulo,
                          const QString& nome, const QStringList& itens);
    // Read-only: shown, never typed.
    ui::DBLabel* rotulo(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo, const QString& rotulo);
    // A code chosen from a register: the list shows `descricao` and `chave`, the column takes `chave`.
    ui::DBLookupComboBox* lookup(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                 const QString& rotulo, db::DataSet* fonte, const QString& chave,
                                 const QString& descricao);

    // Small helpers of the card's rules.
    static void poe(db::DataSet& t, const QString& campo, const QVariant& valor);
    static QString textoDe(const db::DataSet& t, const QString& campo);
    // The table is open and in edit or insert state.
    static bool editando(const db::DataSet& t);

private:
    template <class Editor>
    Editor* adiciona(Editor* editor, const QString& nome, QFormLayout* f, db::DataSet* t, const QString& campo,
                     const QString& rotulo, bool registra = true);

    Registro m_registra;
};

} // namespace kit
