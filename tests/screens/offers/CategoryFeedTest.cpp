/*
 * Exercises the list of offers in a category: paging, searching and reloading, above all when
 * replies arrive late or out of order. The helpers start an action and let it settle, while held
 * requests are let go later with release(). Users with cards search on the server, the others
 * filter the rows already loaded. Both kinds share the one list of rows, so the tests count its
 * rows to see whose reply ended up there.
 */
#include "screens/offers/CategoryFeed.h"
#include "support/ServicesFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

constexpr auto LISTS = "GET */offer/category/*";
constexpr auto SEARCHES = "GET */search/*";
constexpr int PAGE = standin::sample::pageSize;

class CategoryFeedTest : public test::ServicesFixture {
protected:
    void open()
    {
        Constants::defaultCountryCode = u"AE"_s;
        Constants::selectedCat = u"Dine"_s;
        feed.loadFirstPage();
        settle();
    }

    void openWithCards()
    {
        signIn(standin::userWithFullWallet);
        open();
    }

    void loadNext()
    {
        feed.loadNextData();
        settle();
    }

    void search(const QString& text, qreal scrollPosition = 0)
    {
        feed.search(text, scrollPosition);
        settle();
    }

    void release()
    {
        // Waits for the requests to end before settling, so that late replies have reached the
        // feed when the test looks at the rows.
        server.faults().releaseAll();
        EXPECT_TRUE(test::waitUntil([] { return test::requestsUnderWay() == 0; }));
        settle();
    }

    // The order matters: the feed is built on the rows and the spy on the feed, and members are
    // constructed from top to bottom.
    CategoryFeed::Rows rows;
    CategoryFeed feed{rows, nullptr};
    QSignalSpy failures{&feed, &CategoryFeed::failed};
};

TEST_F(CategoryFeedTest, PagesOneAtATimeToTheEnd)
{
    open();
    // Not settled, so the next call comes while this page is loading and must not ask for another.
    feed.loadNextData();
    loadNext();
    EXPECT_EQ(rows.size(), 2 * PAGE);
    // The third page brings the total to 26, and the call after it must send nothing, hence three
    // requests.
    loadNext();
    loadNext();
    EXPECT_EQ(rows.size(), 26);
    ASSERT_EQ(server.requests(LISTS).size(), 3);
    EXPECT_EQ(server.requests(LISTS).last().header("authorization"), QString());
}

TEST_F(CategoryFeedTest, FailedPageKeepsTheRowsAndEndsPagingUntilAReload)
{
    open();
    // Valid JSON, but not a page of results.
    server.faults().answer(LISTS, "[]");
    loadNext();
    // A request would succeed from here on, so an unchanged row count shows that none was made.
    server.faults().clear();
    loadNext();
    EXPECT_EQ(rows.size(), PAGE);
    EXPECT_EQ(failures.size(), 1);
    open();
    loadNext();
    EXPECT_EQ(rows.size(), 2 * PAGE);
}

TEST_F(CategoryFeedTest, UserWithoutCardsFiltersOnTheDeviceAndPagesOn)
{
    open();
    // Part of "Saffron Terrace" in mixed case. The page loaded next is filtered as well, and both
    // pages appear once the text is empty.
    search(u"FRON terr"_s);
    loadNext();
    EXPECT_EQ(rows.rowCount(), 1);
    search({});
    EXPECT_EQ(rows.rowCount(), 2 * PAGE);
    EXPECT_TRUE(server.requests(SEARCHES).isEmpty());
}

TEST_F(CategoryFeedTest, SlowReplyNeverOverwritesALaterSearch)
{
    openWithCards();
    // Only the first search is held, so its reply comes after that of the second.
    server.faults().holdNext(SEARCHES);
    search(u"s"_s);
    search(u"saffron"_s);
    release();
    EXPECT_EQ(rows.size(), 1);

    // Held and then failing: a search that was given up must not report its failure either.
    server.faults().fail(SEARCHES);
    server.faults().hold(SEARCHES);
    search(u"copper"_s);
    search({});
    release();
    EXPECT_EQ(rows.size(), PAGE);
    EXPECT_EQ(failures.size(), 0);
}

TEST_F(CategoryFeedTest, NextPageNeverLandsAmongResultsAndPagingResumesAfterThem)
{
    openWithCards();
    const QSignalSpy restored(&feed, &CategoryFeed::rowsRestored);
    server.faults().holdNext(LISTS);
    loadNext();
    // The position is kept from the moment the search begins. The 0 of the refined search must not
    // replace the 120.
    search(u"saff"_s, 120);
    search(u"saffron"_s, 0);
    release();
    // Results are not paged, so this adds nothing.
    loadNext();
    EXPECT_EQ(rows.size(), 1);

    search({});
    EXPECT_EQ(restored.value(0).value(0).toReal(), 120);
    loadNext();
    EXPECT_EQ(rows.size(), 2 * PAGE);
}

TEST_F(CategoryFeedTest, ReloadDropsThePageAskedForBeforeIt)
{
    open();
    const QSignalSpy loading(&feed, &CategoryFeed::nextDataLoadingChanged);
    server.faults().holdNext(LISTS);
    loadNext();
    open();
    release();
    EXPECT_EQ(rows.size(), PAGE);
    // The dropped page must also end its loading state.
    EXPECT_FALSE(loading.last().first().toBool());
    loadNext();
    EXPECT_EQ(rows.size(), 2 * PAGE);
}

TEST_F(CategoryFeedTest, FirstPageWaitsBehindASearchBegunMeanwhile)
{
    openWithCards();
    // With two pages loaded, the single page seen at the end can only come from the reload.
    loadNext();
    server.faults().holdNext(LISTS);
    open();
    search(u"saffron"_s);
    release();
    EXPECT_EQ(rows.size(), 1);
    search({});
    EXPECT_EQ(rows.size(), PAGE);
}

} // namespace
