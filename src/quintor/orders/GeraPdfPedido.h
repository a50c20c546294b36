#pragma once

#include <QString>

namespace quintor {

// The folder where the files going to the head office or to customers are made: "Enviar" in the
// program folder, created when missing (answers it with a trailing "/").
QString PastaEnviar();

// Renders one stored order with the company's order template into a PDF file:
// PastaEnviar() + the order's customer code + "-" + ddMMyyyyhhmmss + ".pdf" (0123-05032024140709.pdf).
// `caminho` is emptied first and set only when the file was written (whole: under a temporary name,
// then renamed).
//
// Works on the data module's order tables: opens VEN_PEDIDOC, VEN_PEDIDOG and VEN_PEDIDOV when
// closed (and closes them again), positions the header on the order and restricts it to it while
// the template runs. In every case, also after an error, it puts back what it found: the header's
// filter and current order, the lines' order, the report variable P_PEDIDO and the grade query.
//
// Answers false with `caminho` empty: the order does not exist; no parameter row for the company
// ("Empresa não cadastrada em P_QuiWin !") or an invalid template name (message); a customer code
// that is not a plain code (message, no file). A template that cannot be loaded or prepared, or a
// file that cannot be written, raises report::ReportError for the caller to show.
bool GeraPdfPedido(const QString& numero, QString& caminho);

} // namespace quintor
