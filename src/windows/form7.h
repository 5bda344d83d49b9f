#pragma once

#include <QDialog>

// The Markup symbols window: a fixed table of the three markup tags; built afresh at each opening.
class Form7 : public QDialog
{
    Q_OBJECT

public:
    explicit Form7(QWidget *parent = nullptr);
};
