// SPDX-License-Identifier: GPL-3.0-or-later
// The photos tab of a record on the binaries database: the image rows of its owner as picture
// cards decoded by FORMAT, adding and saving through the attachment logic, deleting after the
// question; the file dialog answered by the recorder.

#include "ZlcTestSupport.h"
#include "ufmBnrLst.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"

#include "GridCardView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Picture.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zlc_test;

namespace {

// All seeded rows share this record key, so only the identifier and the photo flag can keep them
// apart.
constexpr int kRekordZdjec = 610;

// Encodes a plain 48 by 48 square in memory. The size returns in the pop-up check, and the single
// colour lets one pixel identify a card. A failed encoding is reported, but the bytes are returned
// all the same.
QByteArray obrazek(const QColor &kolor, const char *format)
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(kolor);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&bufor, format));
    return bajty;
}

// The rows are stored once and shared by all tests of this fixture, so a test that adds a photo
// has to remove it again; otherwise the exact card lists expected elsewhere no longer match.
class Zdjecia : public Zalaczniki
{
protected:
    // Photos of the product record: a PNG, a JPEG, a BMP, a PNG stored with FORMAT 9 and a
    // metafile; a plain attachment of the record and a photo of the same key under another
    // identifier.
    void SetUp() override
    {
        Zalaczniki::SetUp();
        // exchange() returns the old value, false only on the first run, and sets the flag before
        // any row is stored. The base SetUp() above still runs for each test.
        if (std::exchange(zalozone, true))
            return;
        mi = QString::number(IDX("MI_PRD"));
        const struct
        {
            const char *plik;
            QByteArray tresc;
            // Becomes ZDJECIE_ASORTYMENTU: 1 marks a photo, 0 a plain attachment, which the photo
            // list must leave out.
            int zdjecie;
            // True stores the row under MI_KNT with the same record key, so that only filtering by
            // identifier can exclude it.
            bool inneMi;
        } wiersze[] = {
            {"czerwony.png", obrazek(Qt::red, "PNG"), 1, false},
            {"niebieski.jpg", obrazek(Qt::blue, "JPEG"), 1, false},
            {"zielony.bmp", obrazek(Qt::green, "BMP"), 1, false},
            {"format9.png", obrazek(Qt::yellow, "PNG"), 1, false},
            {"rysunek.wmf", QByteArray::fromHex("d7cdc69a") + QByteArray(60, '\0'), 1, false},
            {"umowa.txt", QByteArray("umowa"), 0, false},
            {"kontrahent.png", obrazek(Qt::black, "PNG"), 1, true},
        };
        for (const auto &w : wiersze) {
            TAppMapa p{{QStringLiteral("ID_REKORDU"), QString::number(kRekordZdjec)},
                       {QStringLiteral("_FILE_NAME"), plik(QLatin1String(w.plik), w.tresc)},
                       {QStringLiteral("ZDJECIE_ASORTYMENTU"), QString::number(w.zdjecie)}};
            if (w.inneMi)
                p[QStringLiteral("MI")] = QString::number(IDX("MI_KNT"));
            const int id = dodaj(p);
            ASSERT_GT(id, 0) << w.plik;
            // Later code goes both ways through this map: from file name to key for the expected
            // lists, and from key to file name for the colours.
            klucze[QLatin1String(w.plik)] = id;
        }
        // FORMAT is overwritten only after storing, because adding sets it from the picture itself
        // (a PNG gets 4). The bytes stay PNG while the number no longer says so.
        wykonajBin(QStringLiteral("UPDATE BINARIA SET FORMAT = 9 WHERE ID = %1")
                       .arg(klucze.at(QStringLiteral("format9.png"))));
    }

    // Builds the frame by hand and takes it through its start-up calls in a fixed order, ending
    // with Refresh(0), which loads the cards. A null miListy leaves "MI" out of the parameters
    // altogether; an empty but non-null string would still be passed.
    std::unique_ptr<TfmBnrLst> lista(const QString &miListy)
    {
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID_REKORDU")},
                        {QStringLiteral("_@FK_VALUE"), QString::number(kRekordZdjec)}};
        if (!miListy.isNull())
            params[QStringLiteral("MI")] = miListy;
        auto f = std::make_unique<TfmBnrLst>(IDX("MI_ZLC"), IDX("MI_BNR"), &params, nullptr);
        f->Inicjalizuj();
        f->ChangeParams();
        f->AfterCreate();
        f->resize(900, 420);
        f->BeforeShow();
        f->OnShow();
        f->Refresh(0);
        return f;
    }

    // The keys of the cards in their order.
    static QList<int> karty(const TfmBnrLst &f)
    {
        QList<int> out;
        const QAbstractItemModel *m = f.cvCard->model();
        // The ID column is found by its header. If there were none, id would stay -1, the index
        // would be invalid and each card would give 0.
        int id = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == u"ID")
                id = c;
        for (int r = 0; r < f.cvCard->cardCount(); ++r)
            out << m->index(r, id).data(Qt::EditRole).toInt();
        // The result is sorted by key, so comparisons say which photos are listed and nothing
        // about their order on screen.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Sorted like karty(), so the two can be compared directly. A name that was never stored makes
    // at() throw instead of shortening the expected list.
    QList<int> klucze_(std::initializer_list<const char *> pliki) const
    {
        QList<int> out;
        for (const char *p : pliki)
            out << klucze.at(QLatin1String(p));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Returns void because ASSERT_EQ requires it. A failed assertion leaves only this helper; the
    // calling test goes on.
    static void ustawNa(TfmBnrLst &f, int id)
    {
        f.Refresh(id);
        ASSERT_EQ(f.BiezaceId(), id);
    }

    // These are static because each test gets a new fixture object, while the stored rows and
    // their keys must be known to all of them.
    static inline bool zalozone = false;
    static inline QString mi;
    static inline std::map<QString, int> klucze;
};

}   // namespace

// The owner's photos as cards 150 wide: the thumbnail four lines high in each card's own colour
// (the metafile as the placeholder, the unknown format by the bytes' own reader), the pop-up row
// and the hidden format; the title, the buttons and the registration.
TEST_F(Zdjecia, TheOwnersPhotosAreCardsDecodedByTheirFormat)
{
    auto f = lista(mi);
    // Two of the seven rows are missing on purpose: umowa.txt is no photo, and kontrahent.png
    // belongs to another identifier.
    EXPECT_EQ(karty(*f), klucze_({"czerwony.png", "niebieski.jpg", "zielony.bmp", "format9.png", "rysunek.wmf"}));
    EXPECT_EQ(f->cvCard->cardWidth(), 150);
    // The grid holds a table level and a card level, and only the cards may be visible.
    EXPECT_FALSE(f->cxgrMain->isLevelVisible(f->cxgrMain->levelIndex(QStringLiteral("lvMain"))));
    EXPECT_TRUE(f->cxgrMain->isLevelVisible(f->cxgrMain->levelIndex(QStringLiteral("lvCard"))));
    const QStringList wiersze{QStringLiteral("Miniatura"), QStringLiteral("Obraz"), QStringLiteral("FORMAT")};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(f->cvCard->row(r).caption, wiersze[r]);
    EXPECT_EQ(f->cvCard->row(0).lines, 4);
    EXPECT_TRUE(f->cvCard->row(0).item->properties().stretch);
    EXPECT_TRUE(f->cvCard->row(1).item->properties().popup);
    EXPECT_FALSE(f->cvCard->row(2).visible);
    EXPECT_EQ(AppLog::vynValue(f->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · ZDJĘCIA · "));
    EXPECT_TRUE(f->sbEdytuj->isHidden());
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    EXPECT_FALSE(f->sbUsun->isHidden());
    EXPECT_EQ(f->sbZapisz->text(), QStringLiteral("Zapisz"));
    EXPECT_EQ(f->sbZapisz->toolTip(), QStringLiteral("Zapisz zdjęcie"));

    f->show();
    f->cvCard->setCardLayoutDirection(vyn::widgets::CardLayoutDirection::Vertical);
    // The cards must be laid out and painted before the grab and before cardRect() is asked for
    // their places.
    QCoreApplication::processEvents();
    const QImage zrzut = f->cvCard->viewport()->grab().toImage();
    const QAbstractItemModel *m = f->cvCard->model();
    // An estimate of one text line's height, used to find a point inside the thumbnail without
    // knowing the exact layout.
    const int line = f->cvCard->fontMetrics().height() + 6;
    const std::map<QString, QColor> kolory = {{QStringLiteral("czerwony.png"), Qt::red},
                                              {QStringLiteral("niebieski.jpg"), Qt::blue},
                                              {QStringLiteral("zielony.bmp"), Qt::green},
                                              {QStringLiteral("format9.png"), Qt::yellow},
                                              {QStringLiteral("rysunek.wmf"), QColor(0xee, 0xee, 0xee)}};
    for (int k = 0; k < f->cvCard->cardCount(); ++k) {
        // Takes column 0 as the key without looking it up; if another column stood there, the
        // search below would find no file and the assertion would stop the test.
        const int id = m->index(k, 0).data(Qt::EditRole).toInt();
        const auto plik = std::find_if(klucze.begin(), klucze.end(), [id](const auto &p) { return p.second == id; });
        ASSERT_NE(plik, klucze.end());
        const QRect r = f->cvCard->cardRect(k);
        // Two lines below the top falls well inside a thumbnail four lines high: with a font
        // height of 14 a line is 20, so the pixel is read 40 below the card's top.
        const QColor c = zrzut.pixelColor(r.center().x() + 12, r.top() + 2 * line);
        const QColor o = kolory.at(plik->first);
        // The margin of 30 per channel is for lossy JPEG, whose blue need not come back as exactly
        // 0, 0, 255.
        EXPECT_TRUE(std::abs(c.red() - o.red()) < 30 && std::abs(c.green() - o.green()) < 30
                    && std::abs(c.blue() - o.blue()) < 30)
            << plik->first.toStdString() << " " << c.name().toStdString();
    }
    obraz(f.get(), "zdjecia");
    // "Obraz" shows the whole picture in a pop-up; the thumbnail opens none.
    int czerwona = 0;
    // The count is tested first, so the loop never asks the model for a row past the last card.
    while (czerwona < f->cvCard->cardCount()
           && m->index(czerwona, 0).data(Qt::EditRole).toInt() != klucze.at(QStringLiteral("czerwony.png")))
        ++czerwona;
    // The second argument is the card row: 0 is the thumbnail, 1 is "Obraz".
    EXPECT_EQ(f->cvCard->showPicturePopup(czerwona, 0), nullptr);
    QWidget *pelny = f->cvCard->showPicturePopup(czerwona, 1);
    ASSERT_NE(pelny, nullptr);
    // The pixmap has the size of the stored picture, so it was not scaled to the thumbnail.
    EXPECT_EQ(qobject_cast<QLabel *>(pelny)->pixmap().size(), QSize(48, 48));
    pelny->close();

    // The list frame the registration makes for the photos tab is this one.
    QWidget okno;
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID_REKORDU")}, {QStringLiteral("MI"), mi}};
    // The cast is the check: a frame of another class would give null.
    EXPECT_NE(qobject_cast<TfmBnrLst *>(AppIF->fmLista(IDX("MI_BNR"), IDX("MI_ZLC"), IDX("MI_BNR"), &p, &okno)),
              nullptr);
}

// Without "MI" every photo of the record key is listed, whatever its identifier, and adding is
// refused by the logic without a dialog or a row; with it a picked picture becomes a photo of the
// owner without an edit form.
TEST_F(Zdjecia, AddingNeedsTheOwnerAndTakesAPictureWithoutAForm)
{
    auto bez = lista(QString());
    // Compared with the owner's list, kontrahent.png joins in, while umowa.txt stays out because
    // the photo flag still applies.
    EXPECT_EQ(
        karty(*bez),
        klucze_({"czerwony.png", "niebieski.jpg", "zielony.bmp", "format9.png", "rysunek.wmf", "kontrahent.png"}));
    const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI"));
    TAppMapa w, p;
    EXPECT_EQ(bez->DodajRekord(&w, &p), -1);
    // No dialog was recorded, so the refusal comes before the user is asked for a file.
    EXPECT_TRUE(dialogi.empty());
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), przed);

    auto f = lista(mi);
    // The recorder answers the next file dialog with this path, so it must be set before
    // DodajRekord() opens one.
    odpowiedz = plik(QStringLiteral("nowe.png"), obrazek(Qt::cyan, "PNG"));
    TAppMapa w2, p2;
    const int id = f->DodajRekord(&w2, &p2);
    ASSERT_GT(id, 0);
    ASSERT_EQ(dialogi.size(), 1U);
    EXPECT_EQ(dialogi[0].mode, vyn::rtl::FileDialogRequest::Mode::Open);
    EXPECT_EQ(dialogi[0].filter, QStringLiteral("Pliki graficzne (*.bmp *.jpg *.jpeg *.png *.ico *.wmf *.emf)"));
    EXPECT_TRUE(formularze.empty());
    // The four columns are joined into one text: identifier, record key, photo flag and format,
    // here the identifier followed by "/610/1/4".
    EXPECT_EQ(wartoscBin(QStringLiteral("SELECT MI || '/' || ID_REKORDU || '/' || ZDJECIE_ASORTYMENTU || '/' || FORMAT "
                                        "FROM BINARIA WHERE ID = %1")
                             .arg(id))
                  .toString(),
              mi + QStringLiteral("/%1/1/4").arg(kRekordZdjec));
    f->Refresh(id);
    EXPECT_TRUE(karty(*f).contains(id));
    // The new photo is removed because the seeded rows are shared, and the test of the owner's
    // cards expects exactly five.
    zlc().Usun(QString::number(id), nullptr);
}

// "Zapisz" writes the stored bytes of the current photo unchanged through the JPEG-filtered save
// dialog; deleting asks first and "Nie" keeps the photo.
TEST_F(Zdjecia, SavingWritesTheBytesAndDeletingAsksFirst)
{
    auto f = lista(mi);
    const int png = klucze.at(QStringLiteral("czerwony.png"));
    ustawNa(*f, png);
    // The name ends in .jpg although the photo is a PNG; the bytes compared below show that saving
    // does not convert the picture.
    odpowiedz = katalog.filePath(QStringLiteral("zapisane.jpg"));
    f->sbZapisz->click();
    ASSERT_EQ(dialogi.size(), 1U);
    EXPECT_EQ(dialogi[0].mode, vyn::rtl::FileDialogRequest::Mode::Save);
    EXPECT_EQ(dialogi[0].filter, QStringLiteral("Plik JPG (*.jpg *.jpeg)"));
    QFile zapisany(odpowiedz);
    ASSERT_TRUE(zapisany.open(QIODevice::ReadOnly));
    const QByteArray zapisane = zapisany.readAll();
    EXPECT_EQ(zapisane, wartoscBin(QStringLiteral("SELECT DANE FROM BINARIA WHERE ID = %1").arg(png)).toByteArray());
    // The first comparison covers the save, this one the storage as well: the file equals a fresh
    // encoding of the same red square, so nothing changed on the way in or out.
    EXPECT_EQ(zapisane, obrazek(Qt::red, "PNG"));

    TAppMapa w, p;
    // A photo made just for this test is deleted, so the seeded ones remain for the others.
    const int nowy = dodaj({{QStringLiteral("ID_REKORDU"), QString::number(kRekordZdjec)},
                            {QStringLiteral("_FILE_NAME"), plik(QStringLiteral("usun.bmp"), obrazek(Qt::gray, "BMP"))},
                            {QStringLiteral("ZDJECIE_ASORTYMENTU"), QStringLiteral("1")}});
    ASSERT_GT(nowy, 0);
    ustawNa(*f, nowy);
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    f->sbUsun->click();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno usunąć wskazany rekord?"));
    EXPECT_EQ(ileBin(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID = %1").arg(nowy)), 1);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->sbUsun->click();
    EXPECT_EQ(ileBin(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID = %1").arg(nowy)), 0);
    // The binary row and the attachment row share one key but are reached by different helpers, so
    // both have to be checked.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE ID = %1").arg(nowy)), 0);
    // No Refresh() is called here, so the list must have dropped the card by itself after
    // deleting.
    EXPECT_FALSE(karty(*f).contains(nowy));
}

namespace {

// The standing tabs of the product list: "Załączniki" and "Zdjęcia" as its register enables them,
// over the register's table identifier and the current product.
class ZakladkiProduktow : public Zalaczniki
{
protected:
    void SetUp() override
    {
        Zalaczniki::SetUp();
        // The rights are set before the early return below, so they apply to each test and not
        // only to the first.
        cat_test::prawa(cat_test::kWszystkiePrawa + QStringLiteral(",UPR_QVR_OPR"));
        host.resize(1200, 800);
        if (std::exchange(zalozone, true))
            return;
        // The identifier is read from the register's MI_TABELA column, unlike in the fixture
        // above, which uses MI_PRD itself. Rows stored under another value would not show in the
        // tabs.
        mi = wartosc(QStringLiteral("SELECT MI_TABELA FROM EWIDENCJA WHERE MI = %1").arg(IDX("MI_PRD")));
        // The first product gets two attachments and one photo, the second a single attachment and
        // no photo, so moving between them must change both tabs.
        for (const auto &[kod, pliki] : {std::pair{"Z-PIERWSZY", QStringList{"umowa.txt", "rysunek.pdf", "foto.png"}},
                                         std::pair{"Z-DRUGI", QStringList{"atest.txt"}}}) {
            const int p = cat_test::produkt(QLatin1String(kod));
            produkty << p;
            // Other suites' attachments and photos name record keys of their own choice, which a new
            // product may get.
            const QString tegoProduktu = QStringLiteral(" WHERE MI = %1 AND ID_REKORDU = %2").arg(mi).arg(p);
            cat_test::wykonaj(QStringLiteral("DELETE FROM ZALACZNIKI") + tegoProduktu);
            wykonajBin(QStringLiteral("DELETE FROM BINARIA") + tegoProduktu);
            for (const QString &nazwa : pliki) {
                // The .png ending decides both the contents and the photo flag, so foto.png is the
                // only photo.
                const bool zdjecie = nazwa.endsWith(u".png");
                const int id = dodaj(
                    {{QStringLiteral("MI"), mi},
                     {QStringLiteral("ID_REKORDU"), QString::number(p)},
                     {QStringLiteral("_FILE_NAME"),
                      plik(nazwa, zdjecie ? obrazek(Qt::magenta, "PNG") : QByteArray("treść"))},
                     {QStringLiteral("ZDJECIE_ASORTYMENTU"), zdjecie ? QStringLiteral("1") : QStringLiteral("0")}});
                ASSERT_GT(id, 0);
                // KOD becomes the name up to its first dot, "umowa.txt" giving "umowa"; these are
                // the codes the attachment tab is compared by.
                cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET KOD = '%1' WHERE ID = %2")
                                      .arg(nazwa.section(u'.', 0, 0))
                                      .arg(id));
            }
        }
    }

    QWidget host;
    static inline bool zalozone = false;
    static inline QString mi;
    // The order is that of the loop above: index 0 is the product with the photo, index 1 the one
    // without.
    static inline QList<int> produkty;
};

}   // namespace

// The product list's attachment tab lists the current product's attachments (no photos), its photos
// tab the product's photos; both follow the current product.
TEST_F(ZakladkiProduktow, TheProductListsTabsListTheCurrentProductsAttachmentsAndPhotos)
{
    // An empty identifier would mean that the register has no row for products, and the tab checks
    // would then say nothing useful.
    ASSERT_FALSE(mi.isEmpty());
    TAppMapa params;
    auto *l = qobject_cast<TxfmLista *>(AppIF->fmLista(IDX("MI_PRD"), IDX("MI_PRD"), IDX("MI_PRD"), &params, &host));
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->Zakladki, nullptr);
    const int zalaczniki = l->pcDetails->indexOf(l->tsZalaczniki);
    const int zdjecia = l->pcDetails->indexOf(l->tsZdjecia);
    ASSERT_TRUE(l->pcDetails->isTabVisible(zalaczniki));
    ASSERT_TRUE(l->pcDetails->isTabVisible(zdjecia));
    // The tab's list is asked for again at each call, so the lambda does not hold on to a pointer
    // from before the product changed. A missing list gives no codes, which fails too, as both
    // products have some.
    const auto kodyZalacznikow = [&] {
        auto *lista = qobject_cast<TxfmListaBazowa *>(l->Zakladki->Lista(zalaczniki));
        QStringList k;
        if (!lista)
            return k;
        lista->Refresh(0);
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            k << lista->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
        k.sort();
        return k;
    };
    const auto ileZdjec = [&] {
        auto *lista = qobject_cast<TfmBnrLst *>(l->Zakladki->Lista(zdjecia));
        // -1 keeps a missing list apart from one without photos, since 0 is the right answer for
        // the second product.
        if (!lista)
            return -1;
        lista->Refresh(0);
        return lista->cvCard->cardCount();
    };
    // The codes are in alphabetical order because the lambda sorts what it reads; "foto" is
    // absent, being a photo.
    const std::pair<int, QStringList> przypadki[] = {
        {produkty[0], {QStringLiteral("rysunek"), QStringLiteral("umowa")}},
        {produkty[1], {QStringLiteral("atest")}},
    };
    for (const auto &[produkt, kody] : przypadki) {
        l->Refresh(produkt);
        ASSERT_EQ(l->BiezaceId(), produkt);
        // Pending events are handled first, so the tabs can follow the new current product before
        // they are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(kodyZalacznikow(), kody) << produkt;
        EXPECT_EQ(ileZdjec(), produkt == produkty[0] ? 1 : 0) << produkt;
    }
    auto *lista = l->Zakladki->Lista(zalaczniki);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("MI")), mi);
    const int status = lista->tvMain->columnIndex(QStringLiteral("tvMainSTATUS"));
    EXPECT_FALSE(lista->tvMain->column(status).visible);
    l->Refresh(produkty[0]);
    QCoreApplication::processEvents();
    l->pcDetails->setCurrentIndex(zalaczniki);
    l->show();
    QCoreApplication::processEvents();
    obraz(l, "lista_produktow_zalaczniki");
    // The list is deleted while host still exists; a destroyed widget leaves its parent's list of
    // children, so host will not delete it a second time.
    delete l;
}
