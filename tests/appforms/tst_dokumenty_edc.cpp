// SPDX-License-Identifier: GPL-3.0-or-later
// The document header edit base over the test database: the kind and the title, automatic
// numbering and the proposed number by the kind's numbering, the code on leaving the date or the
// series, an existing document, and the default series.

#include "AppFormsTestSupport.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "ufrDokumentyEdc.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QToolButton>

namespace {

using namespace appforms_test;

// A derived form as the modules write them: the shared steps called from its overrides.
class TestDokumentyEdc : public TfrDokumentyEdc
{
public:
    using TfrDokumentyEdc::TfrDokumentyEdc;
    void UstawKontrolki() override { UstawKontrolkiWspolne(); }
    // The base collects first and the shared step adds to the same map; w is dereferenced here, so
    // it must not be null.
    void WczytajWartosci(TMapa *w) override
    {
        TfrDokumentyEdc::WczytajWartosci(w);
        WczytajWartosciWspolne(*w);
    }

    // The series is the text of the editor's inner combo box, so a typed value counts even when it
    // is not on the list. The cast is not checked: the input widget must be a QComboBox.
    QString seria() const { return qobject_cast<const QComboBox *>(cbSeria->inputWidget())->currentText(); }
    // Collects into a fresh map, so a key missing from the result was left out by the form.
    TMapa wartosci()
    {
        TMapa w;
        WczytajWartosci(&w);
        return w;
    }
};

// Gives each test the same two kinds and no documents. The forms receive pointers to the fixture's
// params and wartosci, so a test fills params before calling otworz, and a form must not outlive
// the test body.
class DokumentyEdc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }

    void SetUp() override
    {
        sql(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA"));
        sql(QStringLiteral("DELETE FROM DOKUMENTY"));
        // 5: automatic, yearly; 6: numbered by hand, from 100, separate series and warehouses.
        sql(QStringLiteral("INSERT INTO DOKUMENTY (ID, FK_DKM_DGR, KOD, SYGNATURA, NAZWA, FORMAT, SEPARATOR, "
                           "AUTONUMEROWANIE, NUMERACJA) "
                           "VALUES (5, 1, 'ZW', 'ZW', 'Zwrot', '%S/%N/%R', '-', 1, 0)"));
        sql(QStringLiteral("INSERT INTO DOKUMENTY (ID, FK_DKM_DGR, KOD, SYGNATURA, NAZWA, FORMAT, SEPARATOR, "
                           "AUTONUMEROWANIE, NUMERACJA, "
                           "NUMER_POCZATKOWY, SERIA_DOMYSLNA) VALUES (6, 1, 'MM', 'MM', 'Przesunięcie', '%S "
                           "%N4/%M/%r', '/', 0, 0, 100, 'K1')"));
        zaloguj(QString());
        AppIF->Logs.InsOvr(id("MI_DEW"), &logika);
        params.clear();
        wartosci.clear();
    }

    // The registered logic object is a member of the fixture, so its address is withdrawn before
    // the fixture is destroyed.
    void TearDown() override { AppIF->Logs.InsOvr(id("MI_DEW"), nullptr); }

    // A form in the openers' order, shown as FormShow does.
    std::unique_ptr<TestDokumentyEdc> otworz(bool edycja = false, const QString &klucz = QStringLiteral("0"))
    {
        // With no FK_DKM in params a new form is expected to take kind 5; tests that need kind 6
        // put it into params first.
        auto f = std::make_unique<TestDokumentyEdc>(id("MI_DEW"), edycja, klucz, &wartosci, &params, 5, id("MI_DEW"),
                                                    nullptr);
        f->Inicjalizuj();
        f->AfterCreate();
        f->BeforeShow();
        f->FormShow();
        return f;
    }

    LogikaDokumentow logika;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params;
    TAppMapa wartosci;
};

QString etykieta(const vyn::widgets::LabelEdit *l)
{
    return vyn::rtl::VarToStr(l->value());
}

}   // namespace

TEST_F(DokumentyEdc, RodzajDomyslnyIAutonumeracja)
{
    auto f = otworz();
    EXPECT_EQ(etykieta(f->laFk_Dkm), QStringLiteral("5"));
    EXPECT_EQ(etykieta(f->laFk_Mgz), QStringLiteral("0"));
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY DOKUMENT ZW ( Zwrot ) · "));
    EXPECT_TRUE(f->sbAutonumerowanie->isChecked());
    EXPECT_TRUE(f->sbAutonumerowanie->isEnabled());
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("Auto"));
    EXPECT_FALSE(f->meNumer->isEnabled());
    // FORMAT '%S/%N/%R' gives the signature ZW, the number text Auto and the year 2026. The
    // separator '-' does not appear, because it joins on a series and this document has none.
    EXPECT_EQ(f->edNumer->text(), QStringLiteral("ZW/Auto/2026"));
    const TAppMapa w = f->wartosci();
    // While numbering is automatic, neither the number nor the code is handed over, so the Auto
    // placeholder does not reach the values.
    EXPECT_EQ(w.count(QStringLiteral("NUMER")), 0u);
    EXPECT_EQ(w.count(QStringLiteral("KOD")), 0u);
    EXPECT_EQ(w.at(QStringLiteral("FK_DKM")), QStringLiteral("5")) << "a new document keeps the resolved kind";
    EXPECT_EQ(w.at(QStringLiteral("DATA_WYSTAWIENIA")), vyn::rtl::DateToStr(chwila().date()));

    // Switched off: the next number at once (the kind's first: no document of it yet).
    f->sbAutonumerowanie->click();
    EXPECT_FALSE(f->sbAutonumerowanie->isChecked());
    EXPECT_TRUE(f->meNumer->isEnabled());
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("1"));
    EXPECT_EQ(f->edNumer->text(), QStringLiteral("ZW/1/2026"));
    EXPECT_EQ(f->wartosci().at(QStringLiteral("NUMER")), QStringLiteral("1"));
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(DokumentyEdc, NumerWedlugNumeracjiRodzaju)
{
    // Kind 6 starts from 100, but that start is expected just in the first case, where the kind
    // has no document. Yearly numbering (0) continues 7 from 2026 with 8 and ignores 40 from 2025;
    // monthly (1) continues 3 from March with 4; daily (2) continues 2 from the 15th with 3. When
    // February has a document and March has none, March begins at 1, not 100. The last two cases
    // count within series A (4 gives 5) and within warehouse 3 (11 gives 12).
    const struct
    {
        const char *ustawienia;   // of kind 6
        const char *dokumenty;    // (FK_MGZ, DATA_WYSTAWIENIA, NUMER, SERIA) rows of kind 6
        const char *seria;
        const char *magazyn;
        const char *numer;
    } przypadki[] = {
        {"NUMERACJA = 0", "", "", "0", "100"},
        {"NUMERACJA = 0", "(2, '2026-01-05', 7, NULL), (2, '2025-12-30', 40, NULL)", "", "0", "8"},
        {"NUMERACJA = 1", "(2, '2026-03-01', 3, NULL), (2, '2026-02-28', 9, NULL)", "", "0", "4"},
        {"NUMERACJA = 2", "(2, '2026-03-15', 2, NULL), (2, '2026-03-14', 5, NULL)", "", "0", "3"},
        {"NUMERACJA = 1", "(2, '2026-02-10', 3, NULL)", "", "0", "1"},
        {"NUMERACJA_SERII_ODDZIELNA = 1", "(2, '2026-03-01', 4, 'A'), (2, '2026-03-02', 9, 'B')", "A", "0", "5"},
        {"NUMERACJA_MAGAZYNOW_ODDZIELNA = 1", "(2, '2026-03-01', 6, NULL), (3, '2026-03-02', 11, NULL)", "", "3", "12"},
    };
    int klucz = 100;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.ustawienia) + " " + p.dokumenty);
        sql(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA"));
        // Clears the three numbering settings first, so that a case runs with just the one it
        // names.
        sql(QStringLiteral("UPDATE DOKUMENTY SET NUMERACJA = 0, NUMERACJA_SERII_ODDZIELNA = 0, "
                           "NUMERACJA_MAGAZYNOW_ODDZIELNA = 0 WHERE ID = 6"));
        sql(QStringLiteral("UPDATE DOKUMENTY SET ") + QString::fromLatin1(p.ustawienia)
            + QStringLiteral(" WHERE ID = 6"));
        // Splitting at "), " leaves stray brackets on the pieces, which are stripped below;
        // SkipEmptyParts makes an empty text insert no row.
        for (const QString &w : QString::fromLatin1(p.dokumenty).split(QStringLiteral("), "), Qt::SkipEmptyParts)) {
            QString wiersz = w;
            wiersz.remove(u'(').remove(u')');
            sql(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, DATA_WYSTAWIENIA, NUMER, "
                               "SERIA) VALUES (%1, 'K%1', 6, %2)")
                    .arg(++klucz)
                    .arg(wiersz));
        }
        params = {{QStringLiteral("FK_DKM"), QStringLiteral("6")}};
        auto f = otworz();
        // The warehouse and the series are set from code after opening, so the number is then
        // asked for explicitly; the one proposed at opening was worked out without them.
        f->laFk_Mgz->setValue(QString::fromLatin1(p.magazyn));
        qobject_cast<QComboBox *>(f->cbSeria->inputWidget())->setEditText(QString::fromLatin1(p.seria));
        f->UstawNumer();
        EXPECT_FALSE(f->sbAutonumerowanie->isChecked());
        EXPECT_TRUE(f->meNumer->isEnabled());
        EXPECT_EQ(f->meNumer->text(), QString::fromLatin1(p.numer));
    }
}

TEST_F(DokumentyEdc, WyjscieZDatyISeriiZmieniaKod)
{
    params = {{QStringLiteral("FK_DKM"), QStringLiteral("6")}};
    auto f = otworz();
    EXPECT_EQ(f->seria(), QStringLiteral("K1")) << "the kind's default series";
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("100"));
    // FORMAT '%S %N4/%M/%r' gives MM, the number padded to four digits, the month and a two-digit
    // year; the separator '/' then adds the series.
    EXPECT_EQ(f->edNumer->text(), QStringLiteral("MM 0100/03/26/K1"));

    f->dtData_Wystawienia->setValue(QDate(2027, 1, 2));
    // The signal stands for the user leaving the field; the form rebuilds the code on it but does
    // not look for a new number in 2027.
    Q_EMIT f->dtData_Wystawienia->editingFinished();
    EXPECT_EQ(f->edNumer->text(), QStringLiteral("MM 0100/01/27/K1"));
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("100")) << "the number stays";

    qobject_cast<QComboBox *>(f->cbSeria->inputWidget())->setEditText(QStringLiteral("Z9"));
    QFocusEvent wyjscie(QEvent::FocusOut);
    QCoreApplication::sendEvent(f->cbSeria->inputWidget(), &wyjscie);
    EXPECT_EQ(f->edNumer->text(), QStringLiteral("MM 0100/01/27/Z9"));
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("100"));

    // Pressing the switch twice computes the number again.
    sql(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, DATA_WYSTAWIENIA, NUMER) VALUES (50, "
                       "'MM 0100', 6, 2, '2027-01-01', 100)"));
    // The form's date is now in 2027, so document 100 of 2027-01-01 falls in the same yearly
    // numbering. The first press gives Auto, the second proposes 100 + 1 = 101. The stored row has
    // no series and still counts, as kind 6 does not number series apart here.
    f->sbAutonumerowanie->click();
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("Auto"));
    f->sbAutonumerowanie->click();
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("101"));
}

TEST_F(DokumentyEdc, IstniejacyDokument)
{
    sql(QStringLiteral(
        "INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, FK_MGZ, DATA_WYSTAWIENIA, NUMER, SERIA, KOD, UWAGI) "
        "VALUES (60, 6, 2, '2026-02-03', 17, 'B', 'MM 0017/02/26/B', 'pilne')"));
    // params is empty, so kind 6 has to come from the stored document rather than from the default
    // kind. The stored code and number are shown as they are, with the numbering switch locked.
    auto f = otworz(true, QStringLiteral("60"));
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA DOKUMENTU MM ( Przesunięcie ) · "));
    EXPECT_EQ(etykieta(f->laFk_Dkm), QStringLiteral("6"));
    EXPECT_FALSE(f->sbAutonumerowanie->isChecked());
    EXPECT_FALSE(f->sbAutonumerowanie->isEnabled());
    EXPECT_FALSE(f->edNumer->isEnabled());
    EXPECT_EQ(f->edNumer->text(), QStringLiteral("MM 0017/02/26/B"));
    EXPECT_EQ(f->meNumer->text(), QStringLiteral("17"));
    EXPECT_EQ(f->seria(), QStringLiteral("B"));
    EXPECT_EQ(f->meUwagi->text(), QStringLiteral("pilne"));
    EXPECT_EQ(f->wartosci().at(QStringLiteral("NUMER")), QStringLiteral("17"));
}

// The kind's own default series wins over the user's, which applies when the kind has none: kind 6
// gives K1 despite U1, kind 5 gives U1, and with neither the series is empty.
TEST_F(DokumentyEdc, SeriaDomyslna)
{
    sql(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, DATA_WYSTAWIENIA, NUMER, SERIA) "
                       "VALUES (70, 'ZW/1/2026/S1', 5, 2, '2026-01-01', 1, 'S1')"));
    const struct
    {
        const char *rodzaj;
        const char *uzytkownika;
        const char *seria;
    } przypadki[] = {{"6", "U1", "K1"}, {"5", "U1", "U1"}, {"5", "", ""}};
    for (const auto &p : przypadki) {
        AppData->Uzytkownik()[QStringLiteral("DKM_SERIA_DOMYSLNA")] = QString::fromLatin1(p.uzytkownika);
        params = {{QStringLiteral("FK_DKM"), QString::fromLatin1(p.rodzaj)}};
        auto f = otworz();
        EXPECT_EQ(f->seria(), QString::fromLatin1(p.seria)) << p.rodzaj << p.uzytkownika;
        auto *lista = qobject_cast<QComboBox *>(f->cbSeria->inputWidget());
        EXPECT_EQ(lista->count(), 0) << "the opening reads no header's series";
        QFocusEvent wejscie(QEvent::FocusIn);
        QCoreApplication::sendEvent(lista, &wejscie);
        EXPECT_GE(lista->findText(QStringLiteral("S1")), 0) << "the stored series are offered once used";
        // Adding entries to a combo box can change its current text, so the shown series,
        // including an empty one, is checked again after the filling.
        EXPECT_EQ(f->seria(), QString::fromLatin1(p.seria)) << "the series shown is kept";
        const int oferowane = lista->count();
        QCoreApplication::sendEvent(lista, &wejscie);
        EXPECT_EQ(lista->count(), oferowane) << "read once";
    }
}
