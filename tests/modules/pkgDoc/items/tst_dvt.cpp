// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT lines of documents made by the plug-in's registered creators: the list's rows, order,
// footer and currency columns, no adding, cloning or deleting; the edit form of a line of a "PLN"
// and of an "EUR" document, what it saves and what it never writes.

#include "PluralForms.h"
#include "AppIFZastepca.h"
#include "DpzTestSupport.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uDvt.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

using namespace dpz_test;

namespace {

class LinieVat : public Dokumenty
{
protected:
    // This hides the base's static function of the same name and the framework calls just this
    // one, so the base's set-up has to be called by hand, and first.
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        loginIKontrahentNieokreslony();
    }
    // The list needs a parent widget. Its fixed size keeps the layout the same from one test to
    // the next.
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(800, 400);
    }
    void TearDown() override
    {
        // The list goes first: it was given host as its parent, and a parent widget deletes its
        // children, so the reverse order would delete the list twice.
        lista.reset();
        host.reset();
    }
    // A document in the currency with its VAT rows: 23 % and 8 % of the summary, 23 % outside it.
    QString dokument(const char *wlt)
    {
        const QString dew = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = -1}));
        wykonaj(
            QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = %1 WHERE ID = %2").arg(QLatin1String(wlt), dew));
        // Holds the row IDs of the document made last; a test that needs those of an earlier one
        // must copy them before calling this again.
        wiersze.clear();
        // The 8 % row goes in before the 23 % one, so a list showing 23 % first has sorted them
        // itself. Index 0 is 8 %, 1 is 23 %, and 2 is the 23 % row with DOKUMENT 0.
        for (const auto &[svt, kod, dok] :
             {std::tuple{"2", "8%", 1}, std::tuple{"1", "23%", 1}, std::tuple{"1", "23%", 0}}) {
            wiersze << klucz("G_DVT_ID");
            // All three rows get the same amounts, the 8 % one included, so tests tell them apart
            // by ID or rate. The currency amounts 25 and 30.75 differ from 100 and 123, which
            // shows later which pair was written.
            wykonaj(
                QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, WARTOSC_NETTO, "
                               "WARTOSC_VAT, WARTOSC_BRUTTO, WARTOSC_NETTO_WALUTA, WARTOSC_BRUTTO_WALUTA) VALUES "
                               "(%1, %2, %3, '%4', %5, 100, 23, 123, 25, 30.75)")
                    .arg(wiersze.back(), dew, QLatin1String(svt), QLatin1String(kod))
                    .arg(dok));
        }
        return dew;
    }
    TfmDvtLst &otworz(const QString &dew)
    {
        // The previous list got a pointer to parametry, so it is destroyed before that map is
        // emptied and filled again.
        lista.reset();
        parametry = {};
        // For all documents the key is left out altogether, not passed as an empty value.
        if (!dew.isEmpty())
            parametry[QStringLiteral("FK_DEW")] = dew;
        constexpr int n = IDX("MI_DVT");
        lista.reset(qobject_cast<TfmDvtLst *>(AppIF->fmLista(n, n, n, &parametry, host.get())));
        // The function returns a reference, so a missing frame or one of another type ends the
        // test here by an exception.
        if (!lista)
            throw std::runtime_error("no list frame");
        host->show();
        lista->Refresh(0);
        QCoreApplication::processEvents();
        return *lista;
    }
    std::unique_ptr<TfrDvtEdc> forma(const QString &id)
    {
        // Opens the form for editing an existing row. Both maps are members because the form gets
        // their addresses; forms opened in one test share them.
        return doc_test::forma<TfrDvtEdc>(IDX("MI_DVT"), true, id, &m_wartosci, &m_params);
    }
    static QString wiersz(const QString &id)
    {
        // The row as one text: document, rate, then the five amounts, which section() can cut at
        // '|'. Joining with NULL gives NULL in SQL, so one missing amount would empty the whole
        // text and fail the comparison.
        return wartosc(
                   QStringLiteral("SELECT FK_DEW || '|' || FK_SVT || '|' || WARTOSC_NETTO || '|' || WARTOSC_VAT || '|' "
                                  "|| WARTOSC_BRUTTO || '|' || WARTOSC_NETTO_WALUTA || '|' || WARTOSC_BRUTTO_WALUTA "
                                  "FROM DOKUMENTY_VAT WHERE ID = %1")
                       .arg(id))
            .toString();
    }
    static bool kolumna(const TfmDvtLst &l, const char *pole)
    {
        // A column counts as present when it is shown or the user can bring it back, so false
        // means it is out of reach, not merely hidden.
        const auto k = l.tvMain->column(l.ZnajdzKolumne(QLatin1String(pole)));
        return k.visible || k.customizable;
    }
    // Declared before lista, so it is also destroyed after it if TearDown did not run.
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmDvtLst> lista;
    TAppMapa parametry, m_wartosci, m_params;
    QStringList wiersze;
};

TEST_F(LinieVat, ListaWierszyPodsumowaniaDokumentu)
{
    const QString pln = dokument("1");
    // Copied because the next call to dokument() replaces the IDs.
    const QStringList wPln = wiersze;
    const QString eur = dokument("2");
    struct TLista
    {
        const char *opis;
        QString dew;
        bool waluta;
    };
    const TLista przypadki[] = {{"all documents", QString(), true}, {"PLN", pln, false}, {"EUR", eur, true}};
    for (const TLista &p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto &l = otworz(p.dew);
        const QString gdzie = p.dew.isEmpty() ? QString() : QStringLiteral(" AND FK_DEW = ") + p.dew;
        // The expected number comes from the database, as the unfiltered list also shows rows of
        // documents made elsewhere. For one document it is 2 of its 3 rows.
        const int ile =
            wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE DOKUMENT = 1") + gdzie).toInt();
        ASSERT_EQ(l.tvMain->rowCount(), ile);
        EXPECT_EQ(l.tvMain->footerText(0), vyn::rtl::agreeCountNoun(QStringLiteral("%1 pozycji").arg(ile), ile));
        // The third "PLN" row has DOKUMENT 0 and must be missing from each of the three lists, the
        // unfiltered one too.
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            EXPECT_NE(l.tvMain->value(r, QStringLiteral("ID")).toString(), wPln[2]);
        for (const char *k : {"WARTOSC_NETTO_WALUTA", "WARTOSC_BRUTTO_WALUTA"})
            EXPECT_EQ(kolumna(l, k), p.waluta) << k;
        EXPECT_TRUE(kolumna(l, "WARTOSC_VAT"));
        EXPECT_EQ(l.getTitle(), QStringLiteral(" · KOREKTA KWOT PODATKU VAT · "));
    }
    // Opened again, because the loop ended on the "EUR" document.
    auto &l = otworz(pln);
    EXPECT_EQ(l.tvMain->value(0, QStringLiteral("SVT_KOD")).toString(), QStringLiteral("23%"));
    EXPECT_EQ(l.tvMain->value(1, QStringLiteral("SVT_KOD")).toString(), QStringLiteral("8%"));
    obraz(host.get(), "dvtlst");

    // No adding, cloning or deleting, by button or by the context menu's commands.
    for (QToolButton *b : {l.sbDodaj, l.sbKlonuj, l.sbUsun})
        EXPECT_FALSE(b->isVisibleTo(host.get()));
    int formy = 0;
    // Counts openings of the edit form and returns 0 as if cancelled, so no row is changed.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_DVT"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
            ++formy;
            return 0;
        });
    // The commands are called directly, since hiding the buttons alone would not stop them from
    // being run another way.
    l.AddRecord();
    l.CloneRecord();
    l.DeleteRecord();
    EXPECT_EQ(formy, 0);
    // Still 3, which includes the row outside the summary that the list doesn't show.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE FK_DEW = %1").arg(pln)).toInt(), 3);
    // Editing opens the form of the row.
    l.EditRecord();
    // Also proves that the counter works: an opening by the commands above would have been
    // noticed.
    EXPECT_EQ(formy, 1);
}

TEST_F(LinieVat, FormularzDokumentuWPln)
{
    dokument("1");
    const QString id = wiersze[1];
    // Kept for its first two parts, the document and the rate, which the save must leave alone.
    const QString przed = wiersz(id);
    auto f = forma(id);
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA KWOT DOKUMENTU · "));
    EXPECT_EQ(f->edFk_Svt->text(), QStringLiteral("23%"));
    EXPECT_FALSE(f->edFk_Svt->isEnabled());
    EXPECT_FALSE(f->lcgMainGroup4->isVisibleTo(f.get()));
    EXPECT_FALSE(f->lcgMainGroup5->isVisibleTo(f.get()));
    EXPECT_FALSE(f->lcsMainSeparatorItem1->isVisibleTo(f.get()));
    EXPECT_TRUE(f->meWartosc_Vat->isVisibleTo(f.get()));
    obraz(f.get(), "dvtedc_pln");
    // The height without the currency fields, the base for the "EUR" form's height below.
    const int wysokosc = f->height();

    // The signal is sent by hand to run whatever the form does on a change. The VAT must stay 23
    // and not become 46, which is 23 % of 200: the form doesn't recalculate.
    f->meWartosc_Netto->setValue(200.0);
    Q_EMIT f->meWartosc_Netto->valueChanged();
    EXPECT_DOUBLE_EQ(f->meWartosc_Vat->value().toDouble(), 23.0);
    f->meWartosc_Brutto->setValue(246.0);
    komunikaty.clear();
    EXPECT_GT(f->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    const QString dew = przed.section(u'|', 0, 1);
    // On a "PLN" document the currency columns take over the net and gross amounts, so 25 and
    // 30.75 become 200 and 246. The VAT is stored as it stands, though 200 + 23 is not 246.
    EXPECT_EQ(wiersz(id), dew + QStringLiteral("|200.0000|23.0000|246.0000|200.0000|246.0000"));

    // An EUR document: 50 pixels more, both labels its code, the five amounts as entered.
    dokument("2");
    const QString obca = wiersze[0];
    auto e = forma(obca);
    EXPECT_EQ(e->height(), wysokosc + 50);
    EXPECT_EQ(e->lclWlt_Kod1->text(), QStringLiteral("EUR"));
    EXPECT_EQ(e->lclWlt_Kod2->text(), QStringLiteral("EUR"));
    EXPECT_TRUE(e->lcgMainGroup4->isVisibleTo(e.get()));
    obraz(e.get(), "dvtedc_eur");
    // Just the currency pair is changed. The saved row must show 40 and 43.2 there and keep 100,
    // 23 and 123, so neither pair is derived from the other.
    e->meWartosc_Netto_Waluta->setValue(40.0);
    e->meWartosc_Brutto_Waluta->setValue(43.2);
    TAppMapa zapis;
    e->WczytajWartosci(&zapis);
    // The map that the form fills for saving has no rate and no document, so a save can't move the
    // line to another one.
    EXPECT_EQ(zapis.count(QStringLiteral("FK_SVT")) + zapis.count(QStringLiteral("FK_DEW")), 0u);
    EXPECT_GT(e->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(wiersz(obca).section(u'|', 2), QStringLiteral("100.0000|23.0000|123.0000|40.0000|43.2000"));

    // An emptied amount is refused by its binding's caption.
    auto p = forma(id);
    // An empty QVariant and not 0, since a zero is an amount while this is a field left blank.
    p->meWartosc_Brutto->setValue(QVariant());
    komunikaty.clear();
    EXPECT_LE(p->Zatwierdz(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
}

}   // namespace
