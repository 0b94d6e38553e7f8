#include "text_cache.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTransform>

#include <memory>
#include <utility>
#include <vector>

namespace rz::graphics {

namespace {

struct Entry {
    QString fontKey;
    QString text;
    PreparedText prepared;
};

struct Cache {
    const QCoreApplication* app = nullptr;
    std::vector<std::unique_ptr<Entry>> entries;  // most recently used first
};

// Never destroyed: fonts must not outlive the application's font database,
// and at exit nothing needs them. A cache from an application that has gone
// is set aside, not destroyed, for the same reason.
Cache& TheCache()
{
    static Cache* cache = new Cache;
    static std::vector<Cache*>* retired = new std::vector<Cache*>;
    if (cache->app != QCoreApplication::instance()) {
        if (cache->app)
            retired->push_back(std::exchange(cache, new Cache));
        cache->app = QCoreApplication::instance();
    }
    return *cache;
}

// The program writes a handful of texts; a short list searched in order
// beats hashing a composed key for every text drawn.
constexpr std::size_t kMaxTexts = 64;

} // namespace

const PreparedText& PrepareText(const QFont& font, const QString& fontKey, const QString& text)
{
    Cache& cache = TheCache();
    auto& entries = cache.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->text == text && entries[i]->fontKey == fontKey) {
            if (i > 0)
                std::swap(entries[i], entries[i - 1]);  // drift towards the front
            return entries[i > 0 ? i - 1 : 0]->prepared;
        }
    }
    if (entries.size() >= kMaxTexts)
        entries.pop_back();
    auto entry = std::make_unique<Entry>();
    entry->fontKey = fontKey;
    entry->text = text;
    PreparedText& prepared = entry->prepared;
    prepared.text.setText(text);
    prepared.text.setTextFormat(Qt::PlainText);
    prepared.text.setPerformanceHint(QStaticText::AggressiveCaching);
    prepared.text.prepare(QTransform(), font);
    const QFontMetrics metrics(font);
    prepared.advance = metrics.horizontalAdvance(text);
    prepared.ascent = metrics.ascent();
    prepared.height = metrics.height();
    entries.insert(entries.begin(), std::move(entry));
    return entries.front()->prepared;
}

} // namespace rz::graphics
