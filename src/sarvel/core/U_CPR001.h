#pragma once

#include <QString>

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
// per call (Windows-1252, CR LF). tipo ">" session start/end, "#" supervisor release.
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

} // namespace sarvel
