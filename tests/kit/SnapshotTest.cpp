// Pictures of finished-looking forms for checking layouts by eye. Runs only when
// TOLM_SNAPSHOT_DIR names a folder: the PNGs are written there.

#include "kit/UMensagensTolm.h"
#include "kit/uResorceStringsPortugues.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/RibbonGroup.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/Translations.h"

#include <QDir>
#include <QStyle>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Returns an empty string when the variable is unset, and each test then skips.
QString pasta()
{
    return qEnvironmentVariable("TOLM_SNAPSHOT_DIR");
}

TEST(Snapshot, MessageDialog)
{
    if (pasta().isEmpty()) {
        GTEST_SKIP() << "TOLM_SNAPSHOT_DIR not set";
    }
    ui::ModalScript script;
    ui::ScriptScope scope(script);
    bool gravou = false;
    // The step saves the dialog to a PNG while it is on screen and then presses "&Não" to close
    // it. gravou reports whether the file was written.
    script.expect("Mensagens").run([&](QDialog& d) {
        gravou = ui::gravaSnapshot(d, QDir(pasta()).filePath("mensagem.png"));
    }).press("&Não");
    // "\r\n" splits the message into two lines in the picture.
    kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Deseja excluir o registro?\r\nCliente 0001 - ANA MARIA"));
    EXPECT_TRUE(gravou);
    script.expect("Mensagens").run([&](QDialog& d) {
        gravou = ui::gravaSnapshot(d, QDir(pasta()).filePath("supervisor.png"));
    }).press("&Cancelar");
    // The same capture runs for the supervisor box, which is closed with "&Cancelar".
    kit::TMensagens::MSG_Conf_Supervisor(QStringLiteral("Desconto acima do permitido !\r\nSolicite liberação do supervisor."));
    EXPECT_TRUE(gravou);
}

TEST(Snapshot, GridForm)
{
    if (pasta().isEmpty()) {
        GTEST_SKIP() << "TOLM_SNAPSHOT_DIR not set";
    }
    // Translations are installed before any widget is built, so the captured texts are in
    // Portuguese.
    ui::instalaTraducoesPortugues();
    kit::TraduzDevExpress();
    db::MemTable clientes("CLIENTES");
    clientes.addField("CODIGO", db::FieldType::String, 4);
    clientes.addField("RAZAO_SOCIAL", db::FieldType::String, 40);
    clientes.addField("CIDADE", db::FieldType::String, 30);
    clientes.addField("UF", db::FieldType::String, 2);
    clientes.addField("ULTIMA_COMPRA", db::FieldType::Date);
    clientes.addField("LIMITE", db::FieldType::Currency);
    // Built after every field is added and before any record is appended.
    clientes.createDataSet();
    const struct { const char* c; const char* n; const char* cid; const char* uf; QDate d; double v; } linhas[] = {
        {"0001", "ANA MARIA DE SOUZA ME", "SÃO PAULO", "SP", QDate(2024, 3, 12), 15000.0},
        {"0002", "BAZAR DO JOÃO LTDA", "CAMPINAS", "SP", QDate(2024, 2, 28), 4250.5},
        {"0003", "COMERCIAL PARANÁ LTDA", "CURITIBA", "PR", QDate(2023, 12, 5), 0.0},
        {"0004", "DISTRIBUIDORA MINAS GERAIS", "BELO HORIZONTE", "MG", QDate(2024, 3, 1), 32000.0},
        {"0005", "EMPÓRIO SANTA CLARA", "RIBEIRÃO PRETO", "SP", QDate(2024, 1, 19), 8700.75},
        {"0006", "FERRAGENS UNIÃO", "JOINVILLE", "SC", QDate(2022, 11, 30), 1200.0},
        {"0007", "GRÃO DE OURO CEREAIS", "LONDRINA", "PR", QDate(2024, 3, 15), 27500.0},
    };
    for (const auto& l : linhas) {
        // Values are given in the order in which the fields were added.
        clientes.appendRecord({l.c, l.n, l.cid, l.uf, l.d, l.v});
    }
    // Moving to the second record makes the grid's current row match the "Registro 2 de 7" status
    // text.
    clientes.first();
    clientes.next();

    QWidget form;
    form.setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    // A fixed size keeps every picture the same size from run to run.
    form.resize(760, 420);
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* ribbon = new ui::RibbonBar(&form);
    const int menu = ribbon->addPage(QStringLiteral("Menu"));
    auto* actions = new ui::ActionList(&form);
    auto* registro = ribbon->addGroup(menu, QStringLiteral("Registro"));
    auto* acoes = ribbon->addGroup(menu, QStringLiteral("Ações"));
    const struct { const char* nome; const char* legenda; QStyle::StandardPixmap icone; ui::RibbonGroup* grupo; } botoes[] = {
        {"actNovo", "Novo", QStyle::SP_FileIcon, registro},
        {"actAlterar", "Alterar", QStyle::SP_FileDialogContentsView, registro},
        {"actExcluir", "Excluir", QStyle::SP_TrashIcon, registro},
        {"actGravar", "Gravar", QStyle::SP_DialogSaveButton, registro},
        {"actDesfazer", "Desfazer", QStyle::SP_ArrowBack, registro},
        {"actAtualizar", "Atualizar", QStyle::SP_BrowserReload, acoes},
        {"actLocalizar", "Localizar", QStyle::SP_FileDialogDetailedView, acoes},
        {"actFechar", "Fechar", QStyle::SP_DialogCloseButton, acoes},
    };
    for (const auto& b : botoes) {
        // The caption is passed for both text arguments, with an empty shortcut. The icon comes
        // from the form's style, so the pictures follow the platform style.
        QAction* a = actions->add(b.nome, b.legenda, b.legenda, QKeySequence(), {});
        a->setIcon(form.style()->standardIcon(b.icone));
        b.grupo->addLargeButton(a);
    }
    // These two actions are disabled so the picture shows disabled buttons beside enabled ones.
    actions->action("actGravar")->setEnabled(false);
    actions->action("actDesfazer")->setEnabled(false);
    layout->addWidget(ribbon);

    auto* grid = new ui::DBGrid(&form);
    grid->setDataSet(&clientes);
    grid->setColumnCaption("CODIGO", QStringLiteral("Código"));
    grid->setColumnCaption("RAZAO_SOCIAL", QStringLiteral("Razão Social"));
    grid->setColumnCaption("CIDADE", QStringLiteral("Cidade"));
    grid->setColumnCaption("ULTIMA_COMPRA", QStringLiteral("Última Compra"));
    grid->setColumnCaption("LIMITE", QStringLiteral("Limite de Crédito"));
    grid->setColumnWidth("CODIGO", 60);
    grid->setColumnWidth("RAZAO_SOCIAL", 220);
    grid->setColumnWidth("CIDADE", 130);
    grid->setColumnWidth("UF", 34);
    grid->setColumnWidth("ULTIMA_COMPRA", 100);
    grid->setColumnWidth("LIMITE", 120);
    grid->setColumnAlignment("ULTIMA_COMPRA", Qt::AlignCenter);
    // The footer shows the row count under Razão Social and the sum of the limits under Limite.
    grid->setFooterSummary("RAZAO_SOCIAL", ui::DBGrid::Summary::Count);
    grid->setFooterSummary("LIMITE", ui::DBGrid::Summary::Sum);
    grid->setFilterRowVisible(true);
    grid->setRowColour([](const ui::DBGrid::RowValue& row) {
        // Rows with a zero limit (customer 0003) get a pale red. An invalid QColor leaves the
        // other rows in the default colour.
        return row("LIMITE").toDouble() == 0 ? QColor(0xfd, 0xe2, 0xe2) : QColor();
    });
    grid->view()->horizontalHeader();
    layout->addWidget(grid, 1);
    auto* status = new ui::StatusPanelBar(&form);
    status->addPanel();
    status->addPanel(160, Qt::AlignCenter);
    status->setPanelText(0, QStringLiteral("  Informe Razão Social"));
    status->setPanelText(1, QStringLiteral("Registro 2 de 7"));
    layout->addWidget(status);
    // The form is shown before the capture so its layout is worked out.
    form.show();
    EXPECT_TRUE(ui::gravaSnapshot(form, QDir(pasta()).filePath("grade.png")));
    // Three pictures are taken of the same form: plain, with the group panel shown, and grouped by
    // UF.
    grid->setGroupPanelVisible(true);
    EXPECT_TRUE(ui::gravaSnapshot(form, QDir(pasta()).filePath("grade-painel.png")));
    grid->setGroupColumn("UF");
    EXPECT_TRUE(ui::gravaSnapshot(form, QDir(pasta()).filePath("grade-agrupada.png")));
    // Leaves US English as the process's default locale for the tests that run after this one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace
