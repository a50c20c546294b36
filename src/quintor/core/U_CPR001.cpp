#include "kit/ValidaDocumentos.h"
#include "quintor/core/U_CPR001.h"

#include "kit/ChecaUsuario.h"
#include "kit/RotinasComuns.h"
#include "kit/Janelas.h"
#include "kit/U_CPP013.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Numbers.h"
#include "platform/text/Parse.h"
#include "platform/db/Field.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/HabilitaEdicao.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QStackedWidget>
#include <QTabWidget>

#include <cmath>

namespace quintor {

QString arquivoIni()
{
    return os::programPath(u"Quintor.ini");
}

QString LeIni(const QString& secao, const QString& chave, const QString& padrao)
{
    return os::IniFile(arquivoIni()).readString(secao, chave, padrao);
}

bool GravaIni(const QString& secao, const QString& chave, const QString& valor)
{
    return os::IniFile(arquivoIni()).writeString(secao, chave, valor);
}

QString DiretorioSistema()
{
    return os::programFolderWithSeparator();
}

QString VersaoSistema()
{
    return os::programVersion();
}

void ApagaTemporarios()
{
    const QString pasta = DiretorioSistema();
    for (int n = 1; n <= 10000; ++n) {
        for (const char* ext : {".DB", ".MB"}) {
            const QString nome = pasta + QStringLiteral("_QSQ") + QString::number(n) + QLatin1String(ext);
            if (QFile::exists(nome)) {
                QFile::remove(nome);
            }
        }
    }
}

QString FormataTexto(const QString& texto, int tamanho, QChar modo)
{
    const int falta = tamanho - int(texto.size());
    if (falta <= 0) {
        return texto;
    }
    switch (modo.toUpper().unicode()) {
    case 'C': {
        const int n = int(text::roundHalfEven(falta / 2.0, 0));
        QString r = QString(n, QLatin1Char(' ')) + texto + QString(n, QLatin1Char(' '));
        if (r.size() < tamanho) {
            r += QLatin1Char(' ');
        } else if (r.size() > tamanho) {
            r.chop(1);
        }
        return r;
    }
    case 'N':
        return QString(falta, QLatin1Char('0')) + texto;
    case 'P':
        return QString(falta, QLatin1Char(' ')) + texto;
    case 'S':
        return texto + QString(falta, QLatin1Char(' '));
    case 'M': {
        const double valor = text::parseNumber(texto).value_or(0.0);
        return FormataValorCentavos(tamanho, valor);
    }
    default:
        return texto;
    }
}

QString FormataValorCentavos(int tamanho, double valor)
{
    const qlonglong centavos = qlonglong(std::llround(text::roundHalfEven(valor * 100.0, 0)));
    const QString digitos = QString::number(centavos < 0 ? -centavos : centavos);
    const QString preenchido = digitos.size() < tamanho ? QString(tamanho - digitos.size(), QLatin1Char('0')) + digitos
                                                        : digitos;
    return centavos < 0 ? QLatin1Char('-') + preenchido : preenchido;
}

double TruncaDecimais(int n, double valor)
{
    if (n < 0) {
        return valor;
    }
    return text::truncate(valor, n);
}

QString RemoveAcentos(const QString& texto)
{
    return kit::RemoveAcentos(texto);
}

QString TrocaVirgulaPonto(const QString& texto)
{
    return kit::TrocaVirgulaPonto(texto);
}

QString EscolheTexto(bool condicao, const QString& textoSim, const QString& textoNao)
{
    return condicao ? textoSim : textoNao;
}

QString NomeMes(int mes)
{
    static const char* nomes[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO",
                                  "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    if (mes < 1 || mes > 12) {
        return QString();
    }
    return QString::fromUtf8(nomes[mes - 1]);
}

int ContaCaracter(const QString& texto, QChar caracter)
{
    return int(texto.count(caracter));
}

QString CodificaSenha(const QString& senha)
{
    return kit::CodificaSenha(senha);
}

QString NomeComputador()
{
    return kit::NomeComputador();
}

bool AutorizaSupervisor()
{
    return kit::AutorizaSupervisor(Sys().Nivel_Usuario);
}

int MostraFormModal(const std::function<QDialog*()>& cria)
{
    return kit::MostraFormModal(cria);
}

QString PesquisaModal(const std::function<QDialog*()>& cria)
{
    TDM_Cupom* dm = DM_Cupom();
    if (dm == nullptr || !dm->conectado()) {
        MostraFormModal(cria);
        return QString();
    }
    return PesquisaModal(cria, dm->ibcGQuery());
}

QString PesquisaModal(const std::function<QDialog*()>& cria, db::DataSet& consulta)
{
    std::unique_ptr<QDialog> form;
    try {
        form.reset(cria());
        if (ui::ModalRunner::exec(*form) == QDialog::Accepted && consulta.isActive() && !consulta.isEmpty()
            && consulta.fieldCount() > 0) {
            return consulta.field(0).asString();
        }
    } catch (const std::exception& e) {
        const QString texto = mensagemDe(e);
        if (!texto.isEmpty()) {
            kit::TMensagens::MSG_Erro(texto);
        }
    }
    return QString();
}

void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int indiceImagem)
{
    kit::AbreFormMDI(form, cria, indiceImagem);
}

bool NavegaEnterEsc(QWidget* form, const QKeyEvent& tecla)
{
    return ui::navegaEnterEsc(form, tecla);
}

void HabilitaEdicao(QWidget* form, bool habilita)
{
    ui::HabilitaEdicao(form, habilita);
}

void MostraDicaCampo(QWidget* controle)
{
    ui::mostraDicaCampo(controle);
}

bool ProcuraPaiDaClasse(QWidget*& controle, const char* classe)
{
    for (QWidget* w = controle; w; w = w->parentWidget()) {
        if (w->inherits(classe)) {
            controle = w;
            return true;
        }
    }
    return false;
}

QWidget* ControleAtivoDaClasse(QWidget* form, const char* classe)
{
    QWidget* ativo = form ? form->focusWidget() : nullptr;
    if (ativo && ProcuraPaiDaClasse(ativo, classe)) {
        return ativo;
    }
    return nullptr;
}

namespace {

bool eDaClasse(const QWidget* w, const QString& nome)
{
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
        if (QString::fromLatin1(m->className()).compare(nome, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Containers that only lay controls out: a tab widget, its pages and a plain frame.
bool eMoldura(const QWidget* w)
{
    if (qobject_cast<const QTabWidget*>(w) || qobject_cast<const QStackedWidget*>(w)) {
        return true;
    }
    if (const QWidget* pai = w->parentWidget(); pai && qobject_cast<const QStackedWidget*>(pai)
                                               && qobject_cast<const QTabWidget*>(pai->parentWidget())) {
        return true;
    }
    return w->metaObject() == &QFrame::staticMetaObject;
}

QString g_ultimaPasta;

} // namespace

bool TemFoco(QWidget* form, const QString& nome)
{
    QWidget* ativo = form ? form->focusWidget() : nullptr;
    for (QWidget* w = ativo; w && w != form; w = w->parentWidget()) {
        if (w != ativo && eMoldura(w)) {
            continue;
        }
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0 || eDaClasse(w, nome)) {
            return true;
        }
    }
    return false;
}

QString SelecionaPasta(const QString& titulo, const QString& pastaInicial, bool permiteNovaPasta)
{
    QFileDialog dialogo(QApplication::activeWindow(), titulo);
    dialogo.setObjectName(QStringLiteral("SelecionaPasta"));
    dialogo.setFileMode(QFileDialog::Directory);
    QFileDialog::Options opcoes = QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog;
    if (!permiteNovaPasta) {
        opcoes |= QFileDialog::ReadOnly;
    }
    dialogo.setOptions(opcoes);
    if (auto* novaPasta = dialogo.findChild<QWidget*>(QStringLiteral("newFolderButton"))) {
        novaPasta->setVisible(permiteNovaPasta);
    }
    const QString inicial = pastaInicial.isEmpty() ? g_ultimaPasta : pastaInicial;
    if (!inicial.isEmpty()) {
        dialogo.setDirectory(inicial);
    }
    if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return QString();
    }
    g_ultimaPasta = dialogo.selectedFiles().constFirst();
    return g_ultimaPasta;
}

QString AjustaNomeCampo(const QString& nome)
{
    QString r = nome;
    for (QChar& c : r) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('-')) {
            c = QLatin1Char('_');
        }
    }
    return r;
}

namespace {

void criaCampo(db::MemTable& dataSet, const QString& nome, db::FieldType tipo, int tamanho)
{
    for (const db::ColumnInfo& def : dataSet.fieldDefs()) {
        if (def.name.compare(nome, Qt::CaseInsensitive) == 0) {
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Nome de campo duplicado: ") + nome);
        }
    }
    dataSet.addField(nome, tipo, tamanho);
}

} // namespace

void CriaCampoString(db::MemTable& dataSet, const QString& nome, int tamanho)
{
    criaCampo(dataSet, nome, db::FieldType::String, tamanho);
}

void CriaCampoInteiro(db::MemTable& dataSet, const QString& nome)
{
    criaCampo(dataSet, nome, db::FieldType::Integer, 0);
}

void CriaCampoFloat(db::MemTable& dataSet, const QString& nome)
{
    criaCampo(dataSet, nome, db::FieldType::Float, 0);
}

void CriaCampoData(db::MemTable& dataSet, const QString& nome)
{
    criaCampo(dataSet, nome, db::FieldType::Date, 0);
}

void CriaCampoBoolean(db::MemTable& dataSet, const QString& nome)
{
    criaCampo(dataSet, nome, db::FieldType::Boolean, 0);
}

std::unique_ptr<db::MemTable> QueryParaClientDataSet(db::DataSet& query, bool criar, bool copiar)
{
    auto dataSet = std::make_unique<db::MemTable>(query.name());
    for (int i = 0; i < query.fieldCount(); ++i) {
        const db::Field& campo = query.field(i);
        if (campo.kind() != db::FieldKind::Data) {
            continue;
        }
        const QString nome = AjustaNomeCampo(campo.fieldName());
        switch (campo.dataType()) {
        case db::FieldType::String:
        case db::FieldType::Memo:
            CriaCampoString(*dataSet, nome, campo.size() > 0 ? campo.size() : 255);
            break;
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
            CriaCampoInteiro(*dataSet, nome);
            break;
        case db::FieldType::Float:
        case db::FieldType::Currency:
            CriaCampoFloat(*dataSet, nome);
            break;
        case db::FieldType::Date:
            CriaCampoData(*dataSet, nome);
            break;
        default:
            break;
        }
    }
    if (criar) {
        CriaDataSet(*dataSet);
        if (copiar) {
            CopiaRegistros(*dataSet, query);
        }
    }
    return dataSet;
}

void CriaDataSet(db::MemTable& dataSet)
{
    try {
        dataSet.createDataSet();
    } catch (const db::DbError&) {
        dataSet.emptyDataSet();
        dataSet.open();
    }
}

void CopiaRegistros(db::MemTable& dataSet, db::DataSet& query)
{
    // Columns left out by QueryParaClientDataSet shift the positions: copy by the adjusted name.
    dataSet.disableControls();
    try {
        query.first();
        while (!query.eof()) {
            dataSet.append();
            for (int i = 0; i < query.fieldCount(); ++i) {
                const db::Field& origem = query.field(i);
                if (db::Field* destino = dataSet.findField(AjustaNomeCampo(origem.fieldName()))) {
                    destino->setValue(origem.value());
                }
            }
            dataSet.post();
            query.next();
        }
    } catch (...) {
        dataSet.enableControls();
        throw;
    }
    dataSet.enableControls();
}

void LiberaClientDataSet(std::unique_ptr<db::MemTable>& dataSet)
{
    if (dataSet) {
        dataSet->emptyDataSet();
        dataSet->close();
        dataSet.reset();
    }
}

qlonglong ProximoGenerator(const QString& generator, int passo)
{
    try {
        return TDados::conexao().nextGeneratorValue(generator, passo).toLongLong();
    } catch (const std::exception&) {
        kit::TMensagens::MSG_Erro(QStringLiteral("Generator ") + generator + QStringLiteral(" não existe"));
        return 0;
    }
}

QString mensagemDe(const std::exception& e)
{
    return kit::TextoDaExcecao(e);
}

bool ValidaCpfCnpj(QString& formatado, const QString& texto)
{
    formatado.clear();
    return kit::ValidaCpfCnpj(formatado, texto);
}

QString LimpaCpfCnpj(const QString& texto)
{
    return kit::LimpaCpfCnpj(texto);
}

bool ChecaCnpj(const QString& texto)
{
    return kit::ChecaCnpj(texto.trimmed());
}

bool ChecaCpf(const QString& texto)
{
    return kit::ChecaCpf(texto.trimmed());
}

bool ValidaEmail(const QString& email)
{
    return kit::ValidaEmail(email);
}

} // namespace quintor
