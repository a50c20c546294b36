#pragma once

#include <QDialog>

namespace sarvel {

// The about box ("Sobre"): version, the flag picture when present, a link to the maker's page
// (opened with the desktop's handler); "&Ok" and Esc close it.
class TFSobre : public QDialog
{
    Q_OBJECT
public:
    explicit TFSobre(QWidget* parent = nullptr);
};

} // namespace sarvel
