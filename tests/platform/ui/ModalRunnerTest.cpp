#include "platform/ui/ModalRunner.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small dialog: a line edit and OK/Cancel; OK opens a nested confirmation when asked to.
class SampleDialog : public QDialog
{
public:
    explicit SampleDialog(const QString& name, const QString& text, bool nested = false)
    {
        setObjectName(name);
        setProperty("tolmText", text);
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edtValor"));
        layout->addWidget(edit);
        auto* ok = new QPushButton(QStringLiteral("&OK"), this);
        auto* cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        connect(ok, &QPushButton::clicked, this, [this, nested] {
            if (nested) {
                SampleDialog confirm(QStringLiteral("Confirma"), QStringLiteral("Confirma ?"));
                if (ui::ModalRunner::exec(confirm) != QDialog::Accepted) {
                    return;   // stays open
                }
            }
            accept();
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    QLineEdit* edit;
};

class ModalRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override { ui::ModalRunner::clearRecords(); }
};

TEST_F(ModalRunnerTest, ScriptFillsAndPresses)
{
    ui::ModalScript script;
    script.expect("Dados", "Informe").fill("edtValor", "123").press("&OK");
    ui::ScriptScope scope(script);

    SampleDialog dialog(QStringLiteral("Dados"), QStringLiteral("Informe o valor"));
    EXPECT_EQ(ui::ModalRunner::exec(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.edit->text(), QStringLiteral("123"));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    ASSERT_EQ(ui::ModalRunner::records().size(), 1);
    EXPECT_EQ(ui::ModalRunner::records()[0].text, QStringLiteral("Informe o valor"));
    EXPECT_EQ(ui::ModalRunner::records()[0].result, int(QDialog::Accepted));
}

TEST_F(ModalRunnerTest, NestedDialogTakesTheFollowingStepsAndOuterStaysOpenUntilAnswered)
{
    ui::ModalScript script;
    script.expect("Dados").press("&OK");
    script.expect("Confirma").press("&Cancelar");   // the outer dialog stays open
    script.expect("Dados").press("&OK");
    script.expect("Confirma").press("&OK");
    ui::ScriptScope scope(script);

    SampleDialog dialog(QStringLiteral("Dados"), QString(), true);
    EXPECT_EQ(ui::ModalRunner::exec(dialog), QDialog::Accepted);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    EXPECT_FALSE(script.hasSteps());
    const auto& records = ui::ModalRunner::records();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[1].result, int(QDialog::Rejected));
    EXPECT_EQ(records[2].result, int(QDialog::Accepted));
}

TEST_F(ModalRunnerTest, WrongDialogOrMissingStepIsAnErrorNotAHang)
{
    ui::ModalScript script;
    script.expect("Outro").press("&OK");
    ui::ScriptScope scope(script);

    SampleDialog first(QStringLiteral("Dados"), QString());
    EXPECT_EQ(ui::ModalRunner::exec(first), 0);
    SampleDialog second(QStringLiteral("Dados"), QString());
    EXPECT_EQ(ui::ModalRunner::exec(second), 0);
    EXPECT_EQ(script.errors().size(), 2);
}

TEST_F(ModalRunnerTest, KeyStepReachesTheDialog)
{
    ui::ModalScript script;
    script.expect("Dados").key(Qt::Key_Escape);
    ui::ScriptScope scope(script);
    SampleDialog dialog(QStringLiteral("Dados"), QString());
    EXPECT_EQ(ui::ModalRunner::exec(dialog), QDialog::Rejected);
    EXPECT_TRUE(script.errors().isEmpty());
}

} // namespace
