#pragma once

// Walks a window for every numeric entry (calculator edits, declared line edits, grid columns with
// a number editor), types "-1" and a number of one place more than the entry keeps into each, and
// says what each took. Header only: the test programs link the editors' library themselves.

#include "platform/db/Field.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/NumericKind.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIntValidator>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

struct CampoNumerico
{
    QString nome;
    std::optional<ui::NumericKind> tipo;   // nullopt: the entry declares nothing
    bool editavel = false;
    bool negativoRecusado = false;         // "-1" refused with a message, the entry put back
    QString mensagem;                      // what "-1" was told
    QString casaAMais;                     // typed one place more than kept
    QString ficou;                         // what the entry shows after it
};

inline QString textoComCasaAMais(const ui::NumericKind& tipo)
{
    return QStringLiteral("1,") + QString(tipo.places(), QLatin1Char('0')) + QStringLiteral("1");
}

// What the entry shows when the extra place is not taken: the typed text without its last digit
// (a whole number takes no comma either: "1,1" shows "11").
inline QString esperadoSemCasaAMais(const ui::NumericKind& tipo)
{
    return tipo.places() == 0 ? QStringLiteral("11") : QStringLiteral("1,") + QString(tipo.places(), QLatin1Char('0'));
}

class CaminhadaNumerica
{
public:
    CaminhadaNumerica()
    {
        m_anterior = ui::defineMostraErro([this](const QString& t) { m_mensagens << t; });
    }
    ~CaminhadaNumerica() { ui::defineMostraErro(m_anterior); }

    // Every numeric entry of `janela`, in the order of its children.
    std::vector<CampoNumerico> caminha(QWidget& janela)
    {
        std::vector<CampoNumerico> r;
        for (QLineEdit* e : janela.findChildren<QLineEdit*>()) {
            const bool calc = qobject_cast<ui::DBCalcEdit*>(e) != nullptr;
            const auto tipo = ui::numericKind(e);
            if (!calc && !tipo && !ligadoANumero(e) && !validadorNumerico(e)) {
                continue;   // not a number entry
            }
            // Editors a grid opens are walked through their column below.
            if (qobject_cast<QAbstractItemView*>(e->parentWidget()) || qobject_cast<QAbstractItemView*>(e->parentWidget() ? e->parentWidget()->parentWidget() : nullptr)) {
                continue;
            }
            r.push_back(campo(e, tipo));
        }
        for (QSpinBox* e : janela.findChildren<QSpinBox*>()) {
            if (dynamic_cast<ui::DataEditor*>(e) != nullptr || ui::numericKind(e)) {
                r.push_back(giro(e));
            }
        }
        for (QAbstractItemView* v : janela.findChildren<QAbstractItemView*>()) {
            if (v->model() == nullptr) {
                continue;
            }
            for (int col = 0; col < v->model()->columnCount(); ++col) {
                if (auto* cel = qobject_cast<ui::CurrencyCellEditor*>(v->itemDelegateForColumn(col))) {
                    r.push_back(coluna(*v, col, *cel));
                }
            }
        }
        return r;
    }

    QStringList m_mensagens;

private:
    // A plain text box that only takes digits is read as a number, whatever it declares.
    static bool validadorNumerico(const QLineEdit* e)
    {
        return qobject_cast<const QIntValidator*>(e->validator()) != nullptr
               || qobject_cast<const QDoubleValidator*>(e->validator()) != nullptr;
    }

    // A data-aware text entry bound to a numeric column takes a number, whatever it declares.
    static bool ligadoANumero(const QLineEdit* e)
    {
        const auto* dados = dynamic_cast<const ui::DataEditor*>(e);
        const db::Field* campo = dados != nullptr ? dados->boundField() : nullptr;
        if (campo == nullptr) {
            return false;
        }
        switch (campo->dataType()) {
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
        case db::FieldType::Float:
        case db::FieldType::Currency:
            return true;
        default:
            return false;
        }
    }

    CampoNumerico campo(QLineEdit* e, const std::optional<ui::NumericKind>& tipo)
    {
        CampoNumerico c;
        c.nome = e->objectName();
        c.tipo = tipo;
        auto* dados = dynamic_cast<ui::DataEditor*>(e);
        c.editavel = e->isEnabled() && !e->isReadOnly() && (dados == nullptr || dados->acceptsInput());
        if (!c.editavel || !tipo) {
            return c;
        }
        auto sai = [&] {
            if (dados != nullptr) {
                dados->updateRecord();
            } else {
                emit e->editingFinished();
            }
        };
        const QString antes = e->text();
        m_mensagens.clear();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("-1"));
        sai();
        c.negativoRecusado = !tipo->negative && m_mensagens.size() == 1 && e->text() == antes;
        c.mensagem = m_mensagens.join(QStringLiteral(" / "));
        c.casaAMais = textoComCasaAMais(*tipo);
        e->selectAll();
        QTest::keyClicks(e, c.casaAMais);
        c.ficou = e->text();
        sai();
        return c;
    }

    // A spin editor: the same two entries typed into its text.
    CampoNumerico giro(QSpinBox* e)
    {
        CampoNumerico c;
        c.nome = e->objectName();
        c.tipo = ui::numericKind(e);
        auto* dados = dynamic_cast<ui::DataEditor*>(e);
        c.editavel = e->isEnabled() && !e->isReadOnly() && (dados == nullptr || dados->acceptsInput());
        if (!c.editavel || !c.tipo) {
            return c;
        }
        auto sai = [&] {
            if (dados != nullptr) {
                dados->updateRecord();
            }
        };
        const QString antes = e->text();
        m_mensagens.clear();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("-1"));
        sai();
        c.negativoRecusado = !c.tipo->negative && m_mensagens.size() == 1 && e->text() == antes;
        c.mensagem = m_mensagens.join(QStringLiteral(" / "));
        c.casaAMais = textoComCasaAMais(*c.tipo);
        e->selectAll();
        QTest::keyClicks(e, c.casaAMais);
        c.ficou = e->text();
        sai();
        return c;
    }

    CampoNumerico coluna(QAbstractItemView& v, int col, ui::CurrencyCellEditor& cel)
    {
        CampoNumerico c;
        c.nome = v.model()->headerData(col, Qt::Horizontal).toString();
        c.tipo = cel.kind();
        QModelIndex celula;
        for (int row = 0; row < v.model()->rowCount() && !celula.isValid(); ++row) {
            const QModelIndex i = v.model()->index(row, col);
            if (i.flags() & Qt::ItemIsEditable) {
                celula = i;
            }
        }
        c.editavel = celula.isValid();
        if (!c.editavel || !c.tipo) {
            return c;
        }
        const QVariant antes = celula.data(Qt::EditRole);
        std::unique_ptr<QWidget> editor(cel.createEditor(v.viewport(), QStyleOptionViewItem(), celula));
        auto* e = static_cast<QLineEdit*>(editor.get());
        m_mensagens.clear();
        QTest::keyClicks(e, QStringLiteral("-1"));
        cel.setModelData(e, v.model(), celula);
        c.negativoRecusado = !c.tipo->negative && m_mensagens.size() == 1
                             && celula.data(Qt::EditRole) == antes;
        c.mensagem = m_mensagens.join(QStringLiteral(" / "));
        c.casaAMais = textoComCasaAMais(*c.tipo);
        e->clear();
        QTest::keyClicks(e, c.casaAMais);
        c.ficou = e->text();
        cel.setModelData(e, v.model(), celula);
        return c;
    }

    std::function<void(const QString&)> m_anterior;
};

// One line per entry, for a failure message: name, kind's places, what it refused.
inline std::string tabela(const std::vector<CampoNumerico>& campos)
{
    QString t;
    for (const CampoNumerico& c : campos) {
        t += QStringLiteral("%1 | casas %2 | editável %3 | -1 recusado %4 (%5) | %6 → %7\n")
                 .arg(c.nome, c.tipo ? QString::number(c.tipo->places()) : QStringLiteral("(sem tipo)"),
                      c.editavel ? QStringLiteral("sim") : QStringLiteral("não"),
                      c.negativoRecusado ? QStringLiteral("sim") : QStringLiteral("não"), c.mensagem, c.casaAMais, c.ficou);
    }
    return t.toStdString();
}

// Each entry's name and places, in name order (the order of a window's children is its layout's).
inline std::vector<std::pair<QString, int>> casasPorCampo(const std::vector<CampoNumerico>& campos)
{
    std::vector<std::pair<QString, int>> r;
    for (const CampoNumerico& c : campos) {
        r.emplace_back(c.nome, c.tipo ? c.tipo->places() : -1);
    }
    std::sort(r.begin(), r.end());
    return r;
}

inline std::vector<std::pair<QString, int>> ordenados(std::vector<std::pair<QString, int>> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The checks every walk makes: every entry declares its kind; every entry that takes input refuses
// "-1" (unless its kind says a negative is meaningful) and does not take the extra place.
inline void confereCampos(const std::vector<CampoNumerico>& campos, const QString& janela)
{
    for (const CampoNumerico& c : campos) {
        SCOPED_TRACE((janela + QStringLiteral(": ") + c.nome).toStdString());
        ASSERT_TRUE(c.tipo.has_value()) << "entrada numérica sem tipo declarado";
        if (!c.editavel) {
            continue;
        }
        if (!c.tipo->negative) {
            EXPECT_TRUE(c.negativoRecusado);
        }
        EXPECT_EQ(c.ficou, esperadoSemCasaAMais(*c.tipo));
    }
}

// The plain text boxes whose text the code turns into a number, read from the sources under
// `raiz`/`pasta` (each .cpp with its .h and .ui): a box (a QLineEdit the file creates or names,
// or one of its form's) whose text, straight or through a QString taken from it, reaches a number
// conversion (parseNumber, parseCurrency, Currency::fromPtBr, toInt, toDouble...). Each such
// reading must be of a box declared numeric in that file (declareNumeric, setKind) and go through
// the kit's reading of it (readNumeric, parseTyped, typedAsPtBr); what does not is answered as
// "file:line box", the walk of its window would not see the box as a number.
inline QStringList leiturasNumericasSemTipo(const QString& raiz, const QStringList& pastas)
{
    static const QRegularExpression criada(QStringLiteral(R"re((\w+)\s*(?:=\s*new\s+QLineEdit\b|\(\s*new\s+QLineEdit\b))re"));
    static const QRegularExpression declarada(QStringLiteral(R"re(QLineEdit\s*\*\s*(\w+))re"));
    static const QRegularExpression daUi(QStringLiteral(R"re(class="QLineEdit"\s+name="(\w+)")re"));
    static const QRegularExpression apelidoUi(QStringLiteral(R"re((\w+)\s*=\s*m_ui->(\w+)\s*;)re"));
    static const QRegularExpression conversao(QStringLiteral(
        R"re(parseNumber\(|parseCurrency\(|fromPtBr\(|\.to(?:Int|UInt|Double|Float|LongLong|ULongLong|Short|UShort)\()re"));
    static const QRegularExpression leituraDoKit(QStringLiteral(R"re(readNumeric\(|parseTyped\(|typedAsPtBr\()re"));
    QStringList achados;
    for (const QString& pasta : pastas) {
        QDirIterator it(QDir(raiz).filePath(pasta), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            auto le = [](const QString& c) {
                QFile f(c);
                return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
            };
            const QString fonte = le(caminho);
            const QFileInfo info(caminho);
            const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
            const QString juntos = fonte + le(base + QStringLiteral(".h")) + le(base + QStringLiteral(".ui"));
            QSet<QString> caixas;
            for (const QRegularExpression* r : {&criada, &declarada, &daUi}) {
                for (auto m = r->globalMatch(juntos); m.hasNext();) {
                    caixas.insert(m.next().captured(1));
                }
            }
            for (auto m = apelidoUi.globalMatch(juntos); m.hasNext();) {
                const auto a = m.next();
                if (caixas.contains(a.captured(2))) {
                    caixas.insert(a.captured(1));
                }
            }
            // A QString taken from a box's text stands for the box.
            QMap<QString, QString> apelidos;
            for (const QString& caixa : std::as_const(caixas)) {
                apelidos.insert(caixa, caixa);
                const QRegularExpression texto(QStringLiteral(R"re(QString\s+(\w+)\s*=\s*(?:m_ui->)?%1\s*(?:->|\.)\s*text\(\))re")
                                                   .arg(QRegularExpression::escape(caixa)));
                for (auto m = texto.globalMatch(fonte); m.hasNext();) {
                    apelidos.insert(m.next().captured(1), caixa);
                }
            }
            int inicio = 0;
            for (const QString& instrucao : fonte.split(QLatin1Char(';'))) {
                const int deInstrucao = inicio;
                inicio += int(instrucao.size()) + 1;
                if (!conversao.match(instrucao).hasMatch()) {
                    continue;
                }
                for (auto a = apelidos.constBegin(); a != apelidos.constEnd(); ++a) {
                    const QString& nome = a.key();
                    const QString& caixa = a.value();
                    const QString padrao = nome == caixa
                        ? QStringLiteral(R"re(\b%1\s*(?:->|\.)\s*text\(\))re")
                        : QStringLiteral(R"re(\b%1\b)re");
                    const auto lida = QRegularExpression(padrao.arg(QRegularExpression::escape(nome))).match(instrucao);
                    if (!lida.hasMatch()) {
                        continue;
                    }
                    const int linha = int(fonte.left(deInstrucao + lida.capturedStart()).count(QLatin1Char('\n'))) + 1;
                    const QRegularExpression declara(QStringLiteral(R"re(declareNumeric\(\s*(?:m_ui->)?%1\b|\b%1\s*->\s*setKind\()re")
                                                         .arg(QRegularExpression::escape(caixa)));
                    if (leituraDoKit.match(instrucao).hasMatch() && declara.match(juntos).hasMatch()) {
                        continue;
                    }
                    achados << QStringLiteral("%1:%2 %3").arg(QDir(raiz).relativeFilePath(caminho)).arg(linha).arg(caixa);
                }
            }
        }
    }
    achados.sort();
    achados.removeDuplicates();
    return achados;
}

} // namespace testsupport
