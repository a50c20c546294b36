#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quintor {

// What the database start-up needs of the "Aguarde" progress window while it creates the
// database and runs scripts: a message, a bar (maximum, position) and the error log. The window
// (TfrmAguarde) implements it; tests use a recorder. Created on demand for one job and freed
// after it. setPosicao() lets pending window messages run, so the window stays responsive.
class Aguarde
{
public:
    virtual ~Aguarde() = default;
    virtual void setMensagem(const QString& mensagem) = 0;
    virtual void setMaximo(int maximo) = 0;
    virtual void setPosicao(int posicao) = 0;
    virtual QStringList LogErro() const = 0;
    virtual void setLogErro(const QStringList& linhas) = 0;
    virtual void mostra() = 0;

    void adicionaErro(const QString& linha)
    {
        QStringList linhas = LogErro();
        linhas.append(linha);
        setLogErro(linhas);
    }
};

using FabricaAguarde = std::function<std::unique_ptr<Aguarde>()>;

} // namespace quintor
