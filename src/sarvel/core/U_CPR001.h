#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QDialog;
class QKeyEvent;
class QWidget;

namespace db { class DataSet; class Field; class Query; }
namespace ui { class DBGrid; }

namespace sarvel {

// General routines of the counter-sale program: settings file, access log, text layout,
// truncation, document numbers, amounts in words, the password digest.
//
// Process-wide values (written at start-up and login, read everywhere):
// - LetraDrive: letter of the data drive ("X"); set by the start-up before the session is bound.
// - PastaInventario: folder of the stock-count program, read at login (ULTIMO_LOGIN/INVENTARIO).
// - Sys_Modo_OrdemDup: "L" once a title numbering asked for the lettered order.
//
// Settings: Sarvel.ini in the program folder, read and written one key at a time (os::IniFile);
// a missing file or key gives the default. The installation configuration is its section
// [INSTALACAO] (CODIGO_CLIENTE, CLIENTE_CONFEC, NOME_EMPRESA), loaded into Sys by
// CarregaConfiguracaoInstalacao().
//
// Errors: GravaAcesso throws std::runtime_error (Portuguese text) when the log cannot be written;
// the routines with messages show them through TMensagens and answer false / empty.
extern QString LetraDrive;
extern QString PastaInventario;
extern QString Sys_Modo_OrdemDup;

QString LeIni(const QString& secao, const QString& chave, const QString& padrao);
void GravaIni(const QString& secao, const QString& chave, const QString& valor);
// Sys.Codigo_Cliente, Sys.Cliente_confec, Sys.Nome_Empresa from [INSTALACAO].
void CarregaConfiguracaoInstalacao();

// The monthly access log: <LetraDrive>:\Sistemas\Cadastro\rois<mm><yy>.log, one line appended
// per call (7-bit ASCII, other characters as "?"; CR LF). tipo ">" session start/end, "#"
// supervisor release.
void GravaAcesso(const QString& tipo, const QString& rotina, const QString& texto);
// The line GravaAcesso appends (without CR LF), for the clock's current time.
QString LinhaAcesso(const QString& tipo, const QString& rotina, const QString& texto);
// The file GravaAcesso appends to, as a local path.
QString ArquivoAcesso();

// "N" zeros on the left, "P" blanks on the left, "S" blanks on the right, "M" the number ×100
// then zeros on the left; never cuts; another mode gives "".
QString FormataTexto(const QString& texto, int largura, const QString& modo);
// Cuts (never rounds) a value to the number of decimals.
double TruncaDecimais(int casas, double valor);
QString TrocaVirgulaPonto(const QString& texto);
// Program folder with a trailing separator.
QString DiretorioSistema();
QString VersaoSistema();
QString AnoAtual();
QString MesAtual();
// Deletes the engine's leftover query files "_QSQ<n>.DB" / ".MB" (n = 1..10000) of the program folder.
void ApagaTemporarios();

QString LimpaCpfCnpj(const QString& texto);
bool ChecaCnpj(const QString& texto);
bool ChecaCpf(const QString& texto);
// Checks an 11-digit CPF or 14-digit CNPJ and formats it; messages on failure.
bool ValidaCpfCnpj(QString& formatado, const QString& texto);

QString NumeroPorExtenso(quint32 numero);
QString ValorPorExtenso(double valor);
QString RemoveAcentos(const QString& texto);
QString CompletaAsteriscos(const QString& texto, int largura);

// The password digest the firm's programs share: sum of position × character code.
QString CodificaSenha(const QString& texto);
// The computer name, at most 15 characters.
QString NomeComputador();

// --- Form and editor helpers shared by the screens -------------------------------------------

// Creates a form (no parent: it lives until freed here), shows it modally through the modal seam,
// then frees it; answers its result. An exception raised while creating or running it is shown
// through TMensagens.MSG_Erro and answered as 0 (the form is freed all the same).
int MostraFormModal(const std::function<QDialog*()>& cria);
template <class TForm> int MostraFormModal()
{
    return MostraFormModal([] { return static_cast<QDialog*>(new TForm); });
}

// MostraFormModal for a search window: after Accepted, `valor` is the first field of the data
// module's general query GQuery at its current row (the chosen row); otherwise it is left null.
int PesquisaModal(const std::function<QDialog*()>& cria, QVariant& valor);

// Brings the child window held by `form` forward, or creates it with `cria`, shows it as a child
// of the main window and gives it its task-bar button with the image index (hourglass meanwhile).
// Without a main window (a screen run on its own) the form is shown as a window of its own.
void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex);

// Closes and reopens a data set (rereads its rows); a closed data set is opened.
void AtualizaDataSet(db::DataSet& dataSet);

// Column formats of a plain data grid, by field type: dates "dd/mm/yyyy" right-aligned under a
// centred title; date-times right-aligned under a centred title; numbers right-aligned under a
// right-aligned title, whole numbers "###,###,##0", the others "###,###,##0.00".
void FormataGrid(ui::DBGrid& grid);

// Loads into `query` (any connection of the data module's session) the active representatives of
// the logged company (Sys.Cod_Empresa): code, trade name and commission. A representative is
// active unless "Inativo Represent" is "S" (an empty column counts as active). In installation
// 7324 (Sys.Codigo_Cliente) the list is narrowed to those whose upper-cased "Descricao Gerencia"
// contains `texto`. Values are bound parameters.
void CarregaRepresentantes(db::Query& query, const QString& texto);

// The status-bar hint of an editor or button (ui::mostraDicaCampo).
void MostraDicaCampo(QWidget* editor);
// Enter to the next control, Esc to the previous one, unless a drop-down list is open; answers
// true when the key was Enter or Esc (then swallowed).
bool NavegaEnterEsc(QWidget* form, const QKeyEvent& key);
// True when a drop-down editor (lookup, date, calculator, combo) has its list open.
bool ListaAberta(QWidget* editor);

// --- Client routines --------------------------------------------------------------------------

// True when the pair (city, UF) is in CIDADES; false at once when either is empty.
bool ExisteCidade(const QString& Cidade, const QString& UF);
// The "Razao Social" of the client in DESTINAT; empty when there is none.
QString NomeCliente(const QString& Codigo);

// Registration complete enough for an invoice. An unknown code counts as complete. False when
// DESTINAT lacks the trade name, person kind, state registration of a company, legal name, city,
// CPF/CNPJ (a zeroed one counts as missing) or tax regime, or when END_COB has an address without
// its city. Empties NomeFantasiaCliente first and stores the client's trade name in it.
bool CadastroCompleto(const QString& Codigo);
extern QString NomeFantasiaCliente;

// The city registration in its selection mode: shown modally with the city and UF to start from;
// true on OK with the chosen pair written back. Set by the registrations when they are linked;
// without it no city can be chosen.
using EscolheCidadeFn = std::function<bool(QString& cidade, QString& uf)>;
extern EscolheCidadeFn EscolheCidade;

// Makes sure the pair held by two string fields of an editable row is in the data module's
// Cidades (exact, case-sensitive). Empty city: nothing to check. Otherwise the error names the
// sale header's city and the field, and the city registration lets the operator pick the right
// pair, which is written into the two fields, until the pair exists. False when the registration
// is left without a choice (the fields stay as they were).
bool ChecaCidadeUF(db::Field& CampoCidade, db::Field& CampoUF);
// The same on two values, for a caller that writes them later: the message names NomeCampo and the
// client's city CidadeCliente (the header's "Cidade" once the client is copied).
bool ChecaCidadeUF(QString& Cidade, QString& UF, const QString& NomeCampo, const QString& CidadeCliente);

} // namespace sarvel
