// SPDX-License-Identifier: GPL-3.0-or-later
// The variants of base products: a variant made from a value chosen in the picker of the base
// product's free values (the lengths of its code and name, no group, nothing chosen), a plain
// product attached as a variant, a new value added to a base product opening the variant it gives,
// and the variant's product form saved through the catalogue's product logic.

#include "db/SequenceBehindRows.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "FtrTestSupport.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "uAppDM.h"
#include "uvynDbTech.h"
#include "uLogPcc.h"
#include "ufmPCcWrLst.h"
#include "ufrCwrEdc.h"
#include "ufrPrdCechyEdc.h"
#include "uvynDbControls2.h"
#include "uxfrLista.h"

#include <QComboBox>
#include <QLabel>

using namespace ftr_test;

namespace {

// The tests call the variants' logic directly and judge it by its result: a positive key when it
// succeeded, 0 when a window was closed without a choice, a negative code when it refused. Each
// result is then compared with the rows in the database, since a refusal must leave no product
// behind. Windows opened on the way are played by a ModalDriver queued beforehand, and the product
// list of the catalogue is replaced by ListaProduktow. Where no window may open, the queued step
// itself reports a failure.
const int kPrd = IDX("MI_PRD");

LogPcc &pcc()
{
    return logika<LogPcc>(kPcc);
}

// Answers the picker of free values: the value `cwr` chosen (0: closed without a choice); what the
// picker listed, as "WARTOSC" texts.
void wybierzWartosc(ModalDriver &kierowca, int cwr, QStringList *pokazane = nullptr)
{
    // This only queues the steps; they run when the picker opens. pokazane is captured as a
    // pointer, so the caller's list must live until then.
    kierowca.then([cwr, pokazane](QWidget *okno) {
        // The modal window is the general list window; the picker itself is the frame active
        // inside it.
        auto *lista = qobject_cast<TfmPCcWrLst *>(qobject_cast<TxfrLista *>(okno)->RamkaAktywna);
        ASSERT_NE(lista, nullptr);
        if (pokazane)
            for (int r = 0; r < lista->tvMain->rowCount(); ++r)
                *pokazane << lista->tvMain->displayText(r, lista->ZnajdzKolumne(QStringLiteral("WARTOSC")));
        // Makes the wanted value the current row, which is the one btWybierz returns.
        if (cwr > 0)
            lista->Refresh(cwr);
    });
    kierowca.press(cwr > 0 ? QStringLiteral("btWybierz") : QStringLiteral("btAnuluj"));
}

// Counts feature rows, not products, so a variant whose product was saved without its feature row
// would not be counted.
int wariantyBazy(const QString &baza)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_CECHY WHERE FK_PRD_BAZOWY = %1").arg(baza));
}

TEST_F(Ftr, WariantZWybranejWartosciIDlugosciKoduINazwy)
{
    // Nine letters that take two bytes each in UTF-8, so the name cases show that the limit counts
    // characters. With 81 more the base name has 90, and 90 + 1 space + 9 of the description makes
    // exactly 100; with 82 it makes 101.
    const QString polskie = QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    const struct
    {
        const char *nazwa;
        // Code lengths follow the same sum: "ABC" + space + 31 letters is 35 and passes, 32
        // letters give 36 and are refused. In the row with both too long, the code has 30 + 1 + 10
        // = 41 and the name 99 + 1 + 1 = 101, and the code's refusal is the one reported.
        QString kodBazy, nazwaBazy, kodWartosci, opisWartosci;
        // When false the product gets a NULL group, which is refused before the picker opens.
        bool grupa;
        bool bazowy;   // FK_PRD_BAZOWY given
        bool wybrana;
        // Here 1 is only a mark, as the real key is not known until the row is created; 0 and the
        // negative codes are compared as they are.
        int wynik;   // 1: the chosen value's key
    } przypadki[] = {
        {"kod 35", "ABC", "N", QString(31, u'K'), "o", true, true, true, 1},
        {"kod 36", "ABD", "N", QString(32, u'K'), "o", true, true, true, LogPcc::iZA_DLUGI_KOD},
        {"nazwa 100", "ABE", polskie + QString(81, u'n'), "V1", polskie, true, true, true, 1},
        {"nazwa 101", "ABF", polskie + QString(82, u'n'), "V1", polskie, true, true, true, LogPcc::iZA_DLUGA_NAZWA},
        {"oba za dlugie", QString(30, u'G'), QString(99, u'n'), QString(10, u'K'), "o", true, true, true,
         LogPcc::iZA_DLUGI_KOD},
        {"bez grupy", "ABH", "N", "V1", "o", false, true, false, LogPcc::iBEZ_GRUPY},
        {"bez produktu bazowego", "ABI", "N", "V1", "o", true, false, false, LogPcc::iBEZ_GRUPY},
        {"nic nie wybrano", "ABJ", "N", "V1", "o", true, true, false, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The base code differs in each row, so the groups do not share a code and the counts
        // below belong to one case.
        const QString cgr = grupa(QStringLiteral("PCC-DODAJ-") + p.kodBazy);
        const QString cwr = wartosc(cgr, p.kodWartosci, p.opisWartosci);
        const QString baza = produkt(p.kodBazy, p.grupa ? cgr : QStringLiteral("NULL"), p.nazwaBazy);
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY"));
        komunikaty.clear();
        // Only refusals announce themselves; the text is taken from the logic so that it matches
        // the code under test.
        if (p.wynik < 0)
            komunikaty.expect(pcc().ListaBledow(p.wynik, QString()));
        ModalDriver kierowca;
        // The picker is expected only when both the base product and its group are there. In the
        // other cases any window that opens is a failure.
        if (p.grupa && p.bazowy)
            wybierzWartosc(kierowca, p.wybrana ? cwr.toInt() : 0);
        else
            kierowca.then([](QWidget *) { ADD_FAILURE() << "a list opened"; }).press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        // The base product reaches Dodaj() through the values map; leaving it out gives the same
        // refusal as a product with no group.
        if (p.bazowy)
            wartosci[QStringLiteral("FK_PRD_BAZOWY")] = baza;
        const int wynik = pcc().Dodaj(&params, &wartosci, nullptr);
        if (p.grupa && p.bazowy) {
            EXPECT_EQ(kierowca.pending(), 0);
        }
        // In the cases refused early the queued steps were never used and must be dropped.
        kierowca.clear();
        EXPECT_EQ(wynik, p.wynik == 1 ? cwr.toInt() : p.wynik);
        if (p.wynik < 0) {
            ASSERT_EQ(komunikaty.count(), 1);
            EXPECT_EQ(komunikaty.lastText(), pcc().ListaBledow(p.wynik, QString()));
        } else {
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
        }
        // The whole table is counted, so a product left over from a refused case would show even
        // if it were not linked to the base.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")), przed + (p.wynik == 1 ? 1 : 0));
        EXPECT_EQ(wariantyBazy(baza), p.wynik == 1 ? 1 : 0);
        if (p.wynik == 1) {
            // Code and name are built alike: the base's text, a space, then the value's code or
            // description. For "ABC" this gives "ABC " followed by 31 letters K.
            const QString kod = p.kodBazy + u' ' + p.kodWartosci, nazwa = p.nazwaBazy + u' ' + p.opisWartosci;
            // Joining both tables on the same ID checks that the variant's product and its feature
            // row share one key, and that the product has level 1.
            EXPECT_EQ(tekst(QStringLiteral("SELECT P.KOD || '|' || P.NAZWA || '|' || P.POZIOM_CECHY || '|' || "
                                           "P.FK_PRD_BAZOWY || '|' || C.FK_CWR FROM PRODUKTY_CECHY C JOIN PRODUKTY P "
                                           "ON P.ID = C.ID WHERE C.FK_PRD_BAZOWY = %1")
                                .arg(baza)),
                      QStringList({kod, nazwa, QStringLiteral("1"), baza, cwr}).join(u'|'));
            EXPECT_LE(kod.size(), 35);
            EXPECT_LE(nazwa.size(), 100);
            // The value is no longer offered for that base product.
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_PRD_CECHY_WARTOSCI WHERE FK_PRD = %1 AND ID = %2")
                                 .arg(baza, cwr)),
                      0);
        }
    }
    // Written as plain numbers, so that a change of a code or of its text is noticed here.
    EXPECT_EQ(pcc().ListaBledow(-302, QString()),
              QStringLiteral("Nie można dodać cechy! Za długi kod produktu lub wartość cechy. "));
    EXPECT_EQ(pcc().ListaBledow(-303, QString()),
              QStringLiteral("Nie można dodać cechy! Za długa nazwa produktu lub opis cechy. "));
    EXPECT_EQ(pcc().ListaBledow(-304, QString()),
              QStringLiteral("Nie można dodać cechy! Produkt nie ma przydzielonej grupy cech. "));
    // A code with no text of its own gives an empty string.
    EXPECT_EQ(pcc().ListaBledow(-306, QString()), QString());
}

// A recording stand-in of the catalogue's product list in choose mode: the parameters it got and
// the key it answers.
struct ListaProduktow
{
    // Takes over the opener registered under kPrd for the life of the object. The lambda captures
    // this, so the object has to stay where it was created.
    explicit ListaProduktow(int wybor)
    {
        AppIF->ListWindows.InsOvr(kPrd, [this, wybor](bool wybierz, int logika, int sql, TAppMapa *p, QWidget *) {
            ++okna;
            EXPECT_TRUE(wybierz);
            EXPECT_EQ(logika, kPrd);
            EXPECT_EQ(sql, kPrd);
            // Copied, because the map belongs to the caller; a null pointer is recorded as an
            // empty map.
            parametry = p ? *p : TAppMapa();
            return wybor;
        });
    }
    // Removes the entry under kPrd, whichever object put it there, so two of these must not
    // overlap in time.
    ~ListaProduktow() { AppIF->ListWindows.Del(kPrd); }
    int okna = 0;
    TAppMapa parametry;
};

TEST_F(Ftr, PodepnieciePlaskiegoProduktuJakoWariantu)
{
    const QString cgr = grupa(QStringLiteral("PCC-PODEPNIJ"));
    const QString baza = produkt(QStringLiteral("PCC-PODEPNIJ-BAZA"), cgr);
    // The variable hides the helper of the same name within its own initializer, hence the
    // qualified call.
    const QString wariant =
        ftr_test::wariant(baza, wartosc(cgr, QStringLiteral("W1")), QStringLiteral("PCC-PODEPNIJ-W1"));
    // Refused: a base product and a variant.
    for (const QString &zly : {baza, wariant}) {
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
        // Set to answer with a valid base, so a list opened by mistake would not pass for a
        // cancelled choice; okna at 0 then shows that the product was refused first.
        ListaProduktow lista(baza.toInt());
        TAppMapa params, wynik;
        EXPECT_EQ(pcc().Operacja(LogPcc::sPODEPNIJ, &params, nullptr, zly.toInt(), &wynik), LogPcc::iNIE_DO_PODPIECIA);
        EXPECT_EQ(lista.okna, 0);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Produkt nie może być podpiety jako cecha!"));
    }
    // With the base product given: no list, attached to it, then the form of its new value.
    const auto podepnij = [&](const QString &produktDoPodpiecia, TAppMapa params, int wybor) {
        ListaProduktow lista(wybor);
        ModalDriver kierowca;
        QString grupaFormy;
        kierowca
            .then([&](QWidget *okno) {
                auto *f = qobject_cast<TfrCwrEdc *>(okno);
                ASSERT_NE(f, nullptr);
                grupaFormy = f->edFk_Cgr->text();
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa wynik;
        const int r = pcc().Operacja(LogPcc::sPODEPNIJ, &params, nullptr, produktDoPodpiecia.toInt(), &wynik);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(grupaFormy, QStringLiteral("PCC-PODEPNIJ"));
        // The result stays positive although the value's form was cancelled: the product is
        // already attached by then.
        EXPECT_GT(r, 0);
        // Expects level 1, the same base in both tables, and a value that belongs to the base's
        // group.
        EXPECT_EQ(tekst(QStringLiteral("SELECT P.POZIOM_CECHY || '|' || P.FK_PRD_BAZOWY || '|' || C.FK_PRD_BAZOWY || "
                                       "'|' || W.FK_CGR FROM PRODUKTY P JOIN PRODUKTY_CECHY C ON C.ID = P.ID JOIN "
                                       "CECHY_WARTOSCI W ON W.ID = C.FK_CWR WHERE P.ID = %1")
                            .arg(produktDoPodpiecia)),
                  QStringList({"1", baza, baza, cgr}).join(u'|'));
        return lista.okna == 0 ? TAppMapa() : lista.parametry;
    };
    EXPECT_EQ(podepnij(produkt(QStringLiteral("PCC-PODEPNIJ-P1")), {{"ID_PRD_BAZOWY", baza}}, 0), TAppMapa());
    // Without it: chosen from the products that have features.
    const TAppMapa parametry = podepnij(produkt(QStringLiteral("PCC-PODEPNIJ-P2")), {}, baza.toInt());
    // The list is narrowed to products with features through CECHY; the other entries set its
    // title, hide the details and name the main index.
    EXPECT_EQ(parametry,
              (TAppMapa{{"_@TITLE", " · ASORTYMENT POSIADAJĄCY CECHY · "},
                        {"_@HIDE_DETAILS", "1"},
                        {"CECHY", "1"},
                        {"_@MAIN_INDEX", QString::number(kPrd)}}));
    // Nothing chosen: its result, nothing attached.
    ListaProduktow anulowana(0);
    const QString p3 = produkt(QStringLiteral("PCC-PODEPNIJ-P3"));
    // "x" is not a number, so it counts as no base given: the list still opens once, and its 0
    // becomes the result.
    TAppMapa params{{"ID_PRD_BAZOWY", "x"}}, wynik;
    EXPECT_EQ(pcc().Operacja(LogPcc::sPODEPNIJ, &params, nullptr, p3.toInt(), &wynik), 0);
    EXPECT_EQ(anulowana.okna, 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT POZIOM_CECHY FROM PRODUKTY WHERE ID = %1").arg(p3)), 0);
}

TEST_F(Ftr, NowaWartoscDlaProduktuBazowegoOtwieraWariant)
{
    // Two base products share the group, to show that one new value gives a variant to both of
    // them.
    const QString cgr = grupa(QStringLiteral("PCC-CECHA"));
    const QString baza = produkt(QStringLiteral("PCC-CECHA-BAZA"), cgr);
    const QString inna = produkt(QStringLiteral("PCC-CECHA-INNA"), cgr);
    const QString wariant = ftr_test::wariant(baza, wartosc(cgr, QStringLiteral("W1")), QStringLiteral("PCC-CECHA-W1"));
    // Refused: a plain product and a variant.
    for (const QString &zly : {produkt(QStringLiteral("PCC-CECHA-PLASKI")), wariant}) {
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
        TAppMapa params, wynik;
        EXPECT_EQ(pcc().Operacja(LogPcc::sDODAJ_CECHE, &params, nullptr, zly.toInt(), &wynik), LogPcc::iNIE_BAZOWY);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Do produktu nie można dodać cechy!"));
    }
    // The value form cancelled: 0, no variant form.
    {
        ModalDriver kierowca;
        kierowca.then([](QWidget *okno) { EXPECT_NE(qobject_cast<TfrCwrEdc *>(okno), nullptr); })
            .press(QStringLiteral("btAnuluj"));
        // A trap for an unwanted variant form: its two steps must still be pending afterwards, one
        // for the check and one for the button.
        kierowca.then([](QWidget *) { ADD_FAILURE() << "a second window opened"; }).press(QStringLiteral("btAnuluj"));
        TAppMapa params, wynik;
        EXPECT_EQ(pcc().Operacja(LogPcc::sDODAJ_CECHE, &params, nullptr, baza.toInt(), &wynik), 0);
        EXPECT_EQ(kierowca.pending(), 2);
        kierowca.clear();
    }
    // Confirmed: the variant form on the new variant of this base product; every base product of
    // the group got its variant.
    ModalDriver kierowca;
    // Read while the form is open and compared after it has closed.
    QString tytul, bazaFormy, kodFormy;
    // The value form comes first and is confirmed with W2; the variant form follows within the
    // same Operacja() call.
    kierowca.then([](QWidget *okno) { ASSERT_NE(qobject_cast<TfrCwrEdc *>(okno), nullptr); })
        .type(QStringLiteral("edWartosc"), QStringLiteral("W2"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrPrdCechyEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text().trimmed();
            bazaFormy = f->edFk_Prd_Bazowy->text();
            kodFormy = f->edKod->text();
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wynik;
    // 0 comes from the cancelled variant form; the value and its variants are already saved, as
    // the counts below show.
    EXPECT_EQ(pcc().Operacja(LogPcc::sDODAJ_CECHE, &params, nullptr, baza.toInt(), &wynik), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral("· EDYCJA ASORTYMENTU ·"));
    // The other base gets a W2 variant too, so the base field and the code tell that the form
    // opened on the right one.
    EXPECT_EQ(bazaFormy, QStringLiteral("PCC-CECHA-BAZA"));
    EXPECT_EQ(kodFormy, QStringLiteral("PCC-CECHA-BAZA W2"));
    // Exactly one each: a second variant of the same value would be as wrong as none.
    for (const QString &b : {baza, inna})
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_CECHY C JOIN CECHY_WARTOSCI W ON W.ID = C.FK_CWR "
                                  "WHERE C.FK_PRD_BAZOWY = %1 AND W.WARTOSC = 'W2'")
                       .arg(b)),
            1);
}

TEST_F(Ftr, WartoscZostajeGdyWariantuNieMa)
{
    // The variants' procedure refused by the database: the value stays saved, no variant, no variant form.
    const QString cgr = grupa(QStringLiteral("PCC-BEZ-WARIANTU"));
    // Created before the sequence is set back, so that only the variant's product meets the
    // refused key.
    const QString baza = produkt(QStringLiteral("PCC-BEZ-WARIANTU-BAZA"), cgr);
    // The products' sequence behind their rows: the variant's product is refused by the key.
    vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_PRD_ID"), QStringLiteral("PRODUKTY"));
    // Answers the message that reports the database's refusal.
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    ModalDriver kierowca;
    kierowca.then([](QWidget *okno) { ASSERT_NE(qobject_cast<TfrCwrEdc *>(okno), nullptr); })
        .type(QStringLiteral("edWartosc"), QStringLiteral("ZOSTAJE"))
        .press(QStringLiteral("btZatwierdz"));
    kierowca.then([](QWidget *) { ADD_FAILURE() << "a variant form opened"; }).press(QStringLiteral("btAnuluj"));
    TAppMapa params, wynik;
    const int r = pcc().Operacja(LogPcc::sDODAJ_CECHE, &params, nullptr, baza.toInt(), &wynik);
    // Both steps of the second window are unused, so no variant form opened after the failure.
    EXPECT_EQ(kierowca.pending(), 2);
    kierowca.clear();
    // Either 0 or a negative code will do; what matters is that no key is reported.
    EXPECT_LT(r, 1);
    // The value is not undone together with the failed variant, so it can still be found in its
    // group.
    EXPECT_EQ(
        liczba(
            QStringLiteral("SELECT COUNT(*) FROM CECHY_WARTOSCI WHERE FK_CGR = %1 AND WARTOSC = 'ZOSTAJE'").arg(cgr)),
        1);
    EXPECT_EQ(wariantyBazy(baza), 0);
}

TEST_F(Ftr, FormaWariantuZapisujeProduktBezBazyIJednostki)
{
    const QString cgr = grupa(QStringLiteral("PCC-FORMA"));
    const QString baza = produkt(QStringLiteral("PCC-FORMA-BAZA"), cgr);
    const QString v = ftr_test::wariant(baza, wartosc(cgr, QStringLiteral("W1")), QStringLiteral("PCC-FORMA-W1"));
    // Exists only to own the code that the form tries to take.
    produkt(QStringLiteral("PCC-FORMA-ZAJETY"));
    const QString jm = wiersz("G_JM_ID", QStringLiteral("JM"), QStringLiteral("KOD, SYMBOL"),
                              QStringLiteral("'PCC-OPAKOWANIE', 'opak.'"));
    // Fills columns that the form hides or locks, so the final query can tell whether saving kept
    // them.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_JM = %1, OPIS = 'opis ukryty', UWAGI = 'uwagi ukryte', STAN_MIN = 2 "
                           "WHERE ID = %2")
                .arg(jm, v));
    // Read back from the table, so the labels are compared with the symbol as stored.
    const QString symbol = tekst(QStringLiteral("SELECT SYMBOL FROM JM WHERE ID = %1").arg(jm));
    // The form is registered under MI_PRDCECHY but is opened below with kPrd, so the product logic
    // does the saving.
    const TEditFormOpener forma = AppIF->Edits.Val(IDX("MI_PRDCECHY"));
    ASSERT_TRUE(forma);
    // A duplicate code is refused by the product logic: the form stays open.
    komunikaty.answer(vyn::rtl::MessageAnswer::Ok);
    // All steps play in one form: the first save is refused and leaves it open, then another code
    // is set and the second save closes it.
    ModalDriver kierowca;
    QStringList pokazane;
    bool jednostkaWylaczona = false, bazaWylaczona = false, memoUkryte = false;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrPrdCechyEdc *>(okno);
            ASSERT_NE(f, nullptr);
            pokazane = {f->edFk_Prd_Bazowy->text(), f->laStan_Min->text(), f->laStan_Max->text(),
                        QString::number(f->edKod->maxLength()), QString::number(f->edNazwa->maxLength())};
            jednostkaWylaczona = !f->cbFk_Jm->isEnabled() || !f->cbFk_Jm->parentWidget()->isEnabled();
            bazaWylaczona = !f->edFk_Prd_Bazowy->parentWidget()->isEnabled();
            // isVisibleTo() tells whether the memos would show inside the form, whatever the state
            // of the form itself.
            memoUkryte = !f->meOpis->isVisibleTo(f) && !f->meUwagi->isVisibleTo(f);
            f->edNazwa->setValue(QStringLiteral("Wariant zmieniony żółty"));
            zrzutOkna(f, "ftr_forma_wariantu");
            // Points the shown base at another key; the final query still has to find the original
            // one.
            f->Bazowy()->ChangeId(baza.toInt() + 100000);   // the shown base is never saved
        })
        .then([](QWidget *okno) {
            qobject_cast<TfrPrdCechyEdc *>(okno)->edKod->setValue(QStringLiteral("PCC-FORMA-ZAJETY"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([](QWidget *okno) {
            qobject_cast<TfrPrdCechyEdc *>(okno)->edKod->setValue(QStringLiteral("PCC-FORMA-W1B"));
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    // A confirmed edit returns the key of the edited variant.
    EXPECT_EQ(forma(kPrd, true, v, &params, &wartosci, nullptr), v.toInt());
    EXPECT_EQ(kierowca.pending(), 0);
    // Both stock labels carry the symbol of the variant's unit, and the two length limits, 35 and
    // 100, are those kept when a variant is created.
    EXPECT_EQ(pokazane, QStringList({"PCC-FORMA-BAZA", symbol, symbol, "35", "100"}));
    EXPECT_TRUE(jednostkaWylaczona);
    EXPECT_TRUE(bazaWylaczona);
    EXPECT_TRUE(memoUkryte);
    EXPECT_GE(komunikaty.count(), 1);   // the duplicate code's refusal
    // One text holds the edited columns, the new code and name, and the untouched ones. The cast
    // makes the minimum stock read as 2, without decimal places.
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || FK_PRD_BAZOWY || '|' || FK_JM || '|' || OPIS "
                                   "|| '|' || UWAGI || '|' || CAST(STAN_MIN AS INTEGER) FROM PRODUKTY WHERE ID = %1")
                        .arg(v)),
              QStringList({"PCC-FORMA-W1B", "Wariant zmieniony żółty", baza, jm, "opis ukryty", "uwagi ukryte", "2"})
                  .join(u'|'));
}

}   // namespace
