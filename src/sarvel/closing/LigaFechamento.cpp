/*
 * Fills the closing screen's call table with concrete actions. Each slot of chamadasFechamento()
 * gets a lambda that ignores the TFTotalizaCupom it receives and calls a dialog or a routine. The
 * complement lambda holds the given TFComplemento by reference, so that object must outlive the
 * table. The romaneio slot fills moduloRomaneio() on first use, if the report data module exists,
 * and each function it installs checks DmReport() again when it is called.
 */
#include "sarvel/closing/LigaFechamento.h"

#include "sarvel/closing/RotinasFechamento.h"
#include "sarvel/closing/U_CPP002.h"
#include "sarvel/closing/U_CPP010.h"
#include "sarvel/closing/uTransporte.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/UDmReport.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"

#include "platform/ui/ModalRunner.h"

using namespace Qt::StringLiterals;

namespace sarvel {

void ligaChamadasFechamento(TFComplemento& complemento)
{
    ChamadasFechamento& c = chamadasFechamento();
    c.complemento = [&complemento](TFTotalizaCupom&, const QString& estadoInicial) {
        complemento.setEstado_Inicial(estadoInicial);
        // The modal result of the complement dialog becomes the slot's return value.
        return ui::ModalRunner::exec(complemento);
    };
    c.transporte = [](TFTotalizaCupom&) { MostraFormModal<TfrmTransporte>(); };
    c.verificaLimiteCredito = [](TFTotalizaCupom&) { return VerificaLimiteCredito(*DM_Cupom); };
    c.imprimeRomaneio = [](TFTotalizaCupom&) {
        // The report module of the program, when it was created with the main window.
        if (!moduloRomaneio().disponivel() && DmReport() != nullptr) {
            ModuloRomaneio& m = moduloRomaneio();
            m.SetFRVariable = [](const QString& nome, const QVariant& valor, const QString& categoria) {
                if (DmReport() != nullptr) {
                    DmReport()->SetFRVariable(nome, valor, categoria);
                }
            };
            m.DelFRVariable = [](const QString& nome) {
                if (DmReport() != nullptr) {
                    DmReport()->DelFRVariable(nome);
                }
            };
            m.ImprimirRomaneio = [] {
                if (DmReport() != nullptr) {
                    // A failure comes back to the closing, which says the sale is registered.
                    struct Repassa
                    {
                        Repassa() { DmReport()->setRepassaFalhas(true); }
                        // Runs on a normal return and during unwinding, so the flag is reset even
                        // when the print throws.
                        ~Repassa()
                        {
                            if (DmReport() != nullptr) {
                                DmReport()->setRepassaFalhas(false);
                            }
                        }
                    } repassa;
                    DmReport()->ImprimirRomaneio();
                }
            };
        }
        if (!moduloRomaneio().disponivel()) {
            kit::TMensagens::MSG_Informacao(u"A impressão do romaneio ainda não está disponível nesta versão."_s);
            return;
        }
        ImprimeRomaneio(*DM_Cupom, moduloRomaneio());
    };
    // Only the Minimo of the client's freight entry is returned.
    c.freteMinimo = [](const QString& cliente) { return FreteDoCliente(cliente).Minimo; };
}

} // namespace sarvel
