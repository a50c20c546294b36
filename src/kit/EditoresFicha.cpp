/*
 * Creates data-aware editors for a form layout and passes each through one template. That template
 * names the editor, binds it to its column, adds the labelled row and reports the editor to the
 * optional Registro callback. The public builders differ only in the widget type and the setup
 * they do before that step. The overloads that take a name let a window replace the default
 * prefix-plus-column name. The phone editor is a private subclass that picks its mask each time it
 * shows a value, from the digits stored in its field.
 */
#include "kit/EditoresFicha.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"

#include <QFormLayout>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

// A phone editor whose mask follows the stored number: eleven digits (a mobile with its area
// code) take the mobile mask, any other the phone mask.
class TelefoneEdit : public ui::DBMaskEdit
{
public:
    using ui::DBMaskEdit::DBMaskEdit;

protected:
    // Runs on each display of the field's value, so moving to another record can switch the mask.
    // Only digits are counted: "(19) 98765-4321" has 11 and takes the mobile mask, "(19)
    // 3455-1620" has 10 and takes the phone mask. An unbound editor counts 0 and gets the phone
    // mask.
    void showValue() override
    {
        const db::Field* campo = boundField();
        int digitos = 0;
        if (campo != nullptr) {
            for (const QChar c : campo->asString()) {
                digitos += c.isDigit() ? 1 : 0;
            }
        }
        const QString& mascara = digitos == 11 ? EditoresFicha::MascaraCelular : EditoresFicha::MascaraTelefone;
        // The mask is reset only when it changes. m_mascara starts empty, so the first display
        // always sets one.
        if (m_mascara != mascara) {
            m_mascara = mascara;
            setEditMask(mascara);
        }
        // The base display runs after the mask is in place, so the value is shown through the mask
        // that fits it.
        ui::DBMaskEdit::showValue();
    }

private:
    // The mask last applied; empty until the first display.
    QString m_mascara;
};

} // namespace

const QString EditoresFicha::MascaraCpf = u"999.999.999-99;1;_"_s;
const QString EditoresFicha::MascaraCnpj = u"99.999.999/9999-99;1;_"_s;
const QString EditoresFicha::MascaraCep = u"99.999-999;1;_"_s;
const QString EditoresFicha::MascaraTelefone = u"(99) 9999-9999;1;_"_s;
const QString EditoresFicha::MascaraCelular = u"(99) 99999-9999;1;_"_s;

// An empty callback is allowed; editors are then built and bound but reported to no one.
EditoresFicha::EditoresFicha(Registro registra)
    : m_registra(std::move(registra))
{
}

// Every builder except lookup ends here. The editor is named, bound to t and campo, and put in a
// new row of f. It is reported only when both `registra` and the callback are set.
template <class Editor>
Editor* EditoresFicha::adiciona(Editor* editor, const QString& nome, QFormLayout* f, db::DataSet* t,
                                const QString& campo, const QString& rotulo, bool registra)
{
    editor->setObjectName(nome);
    editor->setDataField(t, campo);
    f->addRow(rotulo, editor);
    if (registra && m_registra) {
        m_registra(campo, editor);
    }
    return editor;
}

ui::DBTextEdit* EditoresFicha::texto(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                     const QString& rotulo, bool maiusculas)
{
    // The default name is "ed_" plus the column, so column "Nome" gives "ed_Nome".
    return texto(dono, f, t, campo, rotulo, u"ed_"_s + campo, maiusculas);
}

ui::DBTextEdit* EditoresFicha::texto(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                     const QString& rotulo, const QString& nome, bool maiusculas)
{
    auto* ed = new ui::DBTextEdit(dono);
    ed->setUpperCase(maiusculas);
    return adiciona(ed, nome, f, t, campo, rotulo);
}

ui::DBMaskEdit* EditoresFicha::mascara(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                       const QString& rotulo, const QString& mascara)
{
    // `this->` is needed because the parameter `mascara` hides the member function of the same
    // name.
    return this->mascara(dono, f, t, campo, rotulo, u"ed_"_s + campo, mascara);
}

ui::DBMaskEdit* EditoresFicha::mascara(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                       const QString& rotulo, const QString& nome, const QString& mascara)
{
    auto* ed = new ui::DBMaskEdit(dono);
    ed->setEditMask(mascara);
    return adiciona(ed, nome, f, t, campo, rotulo);
}

ui::DBMaskEdit* EditoresFicha::telefone(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                        const QString& rotulo)
{
    // The template argument is given as DBMaskEdit, so the subclass pointer is converted on entry
    // and the result already has the declared return type.
    return adiciona<ui::DBMaskEdit>(new TelefoneEdit(dono), u"ed_"_s + campo, f, t, campo, rotulo);
}

ui::DBDateEdit* EditoresFicha::data(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                    const QString& rotulo)
{
    return adiciona(new ui::DBDateEdit(dono), u"ed_"_s + campo, f, t, campo, rotulo);
}

ui::DBCalcEdit* EditoresFicha::valor(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                     const QString& rotulo, ui::NumericKind tipo)
{
    // The numeric kind is set on the editor after it is bound and added to the form.
    auto* ed = adiciona(new ui::DBCalcEdit(dono), u"ed_"_s + campo, f, t, campo, rotulo);
    ed->setKind(tipo);
    return ed;
}

ui::DBComboBox* EditoresFicha::lista(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                     const QString& rotulo, const QStringList& itens)
{
    return lista(dono, f, t, campo, rotulo, u"cb_"_s + campo, itens);
}

ui::DBComboBox* EditoresFicha::lista(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                     const QString& rotulo, const QString& nome, const QStringList& itens)
{
    auto* cb = new ui::DBComboBox(dono);
    // The fixed values are loaded before the combo is bound and added.
    cb->addItems(itens);
    return adiciona(cb, nome, f, t, campo, rotulo);
}

ui::DBLabel* EditoresFicha::rotulo(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                   const QString& rotulo)
{
    // A read-only label is passed with registra false, so it is named "lb_" plus the column and
    // never reported as a place to put the keyboard.
    return adiciona(new ui::DBLabel(dono), u"lb_"_s + campo, f, t, campo, rotulo, false);
}

ui::DBLookupComboBox* EditoresFicha::lookup(QWidget* dono, QFormLayout* f, db::DataSet* t, const QString& campo,
                                            const QString& rotulo, db::DataSet* fonte, const QString& chave,
                                            const QString& descricao)
{
    // This builder repeats the template's steps itself so that the list source can be set between
    // binding and adding the row.
    auto* cb = new ui::DBLookupComboBox(dono);
    cb->setObjectName(u"cb_"_s + campo);
    cb->setDataField(t, campo);
    // The shown columns are the description, then the key: descricao "Nome" with chave "Codigo"
    // gives "Nome;Codigo".
    cb->setListSource(fonte, chave, descricao + u';' + chave);
    f->addRow(rotulo, cb);
    // Always reported when a callback exists; there is no flag here.
    if (m_registra) {
        m_registra(campo, cb);
    }
    return cb;
}

void EditoresFicha::poe(db::DataSet& t, const QString& campo, const QVariant& valor)
{
    t.fieldByName(campo).setValue(valor);
}

QString EditoresFicha::textoDe(const db::DataSet& t, const QString& campo)
{
    return t.fieldValue(campo).toString();
}

bool EditoresFicha::editando(const db::DataSet& t)
{
    // The active test comes first, so a closed table answers false without its edit state being
    // asked.
    return t.isActive() && t.isEditing();
}

} // namespace kit
