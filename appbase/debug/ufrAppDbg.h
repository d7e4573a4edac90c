// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrAppDbg: the always-on-top debug window of AppDebug: a text pane and an SQL pane, a save
// button (the only writer of the text and SQL log files, each overwritten), a clear button,
// collapse/expand and a button that hides the window (writes go on into the hidden panes).

#include "pkgAppBase_export.h"

#include <QString>
#include <QWidget>
#include <map>

class QPlainTextEdit;
class QTabWidget;
class QToolButton;

class PKGAPPBASE_EXPORT TfrAppDbg : public QWidget
{
    Q_OBJECT

public:
    TfrAppDbg(QWidget *owner, const std::map<QString, QString> *sciezki);
    ~TfrAppDbg() override;

    void WpiszText(const QString &tekst);
    void WpiszSql(const QString &tekst);
    void WyczyscText();
    void WyczyscSql();

    QString SciezkaText() const { return m_sciezkaText; }
    QString SciezkaSql() const { return m_sciezkaSql; }

    QWidget *paTitle = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbCzysc = nullptr;
    QToolButton *sbRozwin = nullptr;
    QToolButton *sbZwin = nullptr;
    QToolButton *sbKolumny = nullptr;
    QTabWidget *pcDbg = nullptr;
    QPlainTextEdit *meDebug = nullptr;
    QPlainTextEdit *meSql = nullptr;

public Q_SLOTS:
    void sbDodajClick();
    void sbCzyscClick();
    void sbKolumnyClick();
    void sbZwinClick();
    void sbRozwinClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QString m_sciezkaText;
    QString m_sciezkaSql;
};
