// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scheduled activities on the test program's database: activities written directly, the lists
// embedded by their registered creators, their rows and cells, and the editing of a grid cell as a
// user does it (double click opens the editor, Enter posts it).

#include "GridTableView.h"
#include "SrwTestSupport.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "Screenshots.h"

namespace sdz_test {

using namespace srw_test;

inline const int kSdz = IDX("MI_SDZ");
inline const int kSrwDzl = IDX("MI_SRWDZL");
inline const int kSpc = IDX("MI_SPC");

// A scheduled activity written directly: its key. srw 0: no order; planowana and data are SQL.
inline int czynnosc(int obiekt, int dzl, int srw = 0, const QString &planowana = QStringLiteral("CURRENT_DATE"),
                    const QString &data = QStringLiteral("NULL"))
{
    const int id = nowyKlucz("G_SRWDZL_ID");
    wykonaj(
        QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, DATA_PLANOWANA, DATA, "
                       "CZAS_PLANOWANY, WYKONANO, GLOWNE, REALIZACJA, STAN_LICZNIKA) VALUES (%1, NULLIF(%2, 0), %3, "
                       "%4, %5, %6, 30, 0, 0, 0, 0)")
            .arg(id)
            .arg(srw)
            .arg(dzl)
            .arg(obiekt)
            .arg(planowana, data));
    return id;
}

inline QVariant pole(const char *kolumna, int id)
{
    return wartosc(QStringLiteral("SELECT %1 FROM SERWIS_DZIALANIA WHERE ID = %2").arg(QLatin1String(kolumna)).arg(id));
}

// The list of the identifier embedded by its creator under the widget.
template <class T>
T *lista(int mi, TAppMapa params, QWidget *rodzic, int logika = 0, int sql = 0)
{
    const int l = logika ? logika : kSrwDzl;
    return qobject_cast<T *>(AppIF->fmLista(mi, l, sql ? sql : l, &params, rodzic));
}

inline int wierszKlucza(const TxfmListaBazowa *l, int id)
{
    const int k = l->tvMain->columnIndex(QStringLiteral("ID"));
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        if (l->tvMain->value(r, k).toInt() == id)
            return r;
    return -1;
}

inline QList<int> klucze(const TxfmListaBazowa *l)
{
    QList<int> out;
    const int k = l->tvMain->columnIndex(QStringLiteral("ID"));
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        out << l->tvMain->value(r, k).toInt();
    std::sort(out.begin(), out.end());
    return out;
}

// Double-clicks the cell as the view reports it (the editor opens when the column edits), types the text into its line
// (unless null) and posts it with Enter. False when no editor opened.
inline bool edytuj(TxfmListaBazowa *l, int id, const char *kolumna, const QString &tekst)
{
    const int r = wierszKlucza(l, id);
    const int k = l->tvMain->columnIndex(QLatin1String(kolumna));
    auto *tabela = qobject_cast<QTableView *>(l->tvMain->tableWidget());
    if (r < 0 || k < 0 || !tabela)
        return false;
    l->tvMain->setFocusedRow(r);
    const QModelIndex indeks = tabela->model()->index(r, k);
    Q_EMIT tabela->doubleClicked(indeks);
    QWidget *edytor = tabela->indexWidget(indeks);
    auto *linia = edytor ? edytor->findChild<QLineEdit *>() : nullptr;
    if (!linia)
        return false;
    linia->setText(tekst);
    QTest::keyClick(linia, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

// Where the pictures go when TARVO_SCREENSHOTS names a folder.
inline void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

}   // namespace sdz_test
