// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Answers of an asynchronous image provider in any order and at any time, against icons that
// change their source and size, or die, while they wait. After every step: each source change asks
// at most once, the status tells how the current source went, the icon shows what the current
// source answered and nothing a replaced one did, and in the end every response is deleted.
#include "fuzzsupport.h"
#include "icon.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>

#include <memory>
#include <vector>

namespace
{
enum Answer { Pending = -1, WithImage, WithoutImage, Failure };

class FuzzResponse : public QQuickImageResponse
{
public:
    explicit FuzzResponse(int serial)
        : serial(serial)
    {
        ++alive;
    }
    ~FuzzResponse() override
    {
        --alive;
    }
    QQuickTextureFactory *textureFactory() const override
    {
        if (answer != WithImage) {
            return nullptr;
        }
        QImage image(32, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0, 0, 255));
        return QQuickTextureFactory::textureFactoryForImage(image);
    }
    QString errorString() const override
    {
        return answer == Failure ? QStringLiteral("failed") : QString();
    }
    void cancel() override
    {
        cancelled = true;
        // Some providers answer at once when they are cancelled.
        if (answersOnCancel) {
            give(WithoutImage, 32);
        }
    }
    void give(Answer how, int imageHeight)
    {
        if (answered) {
            return;
        }
        answered = true;
        answer = how;
        height = imageHeight;
        Q_EMIT finished();
    }

    const int serial;
    Answer answer = Pending;
    int height = 32;
    bool answered = false;
    bool cancelled = false;
    bool answersOnCancel = false;
    static int alive;
};
int FuzzResponse::alive = 0;

class FuzzProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &) override
    {
        const int serial = id.toInt();
        auto response = new FuzzResponse(serial);
        response->answersOnCancel = answerOnCancel;
        responses.push_back(response);
        ++requests[serial];
        return response;
    }
    std::vector<QPointer<FuzzResponse>> responses;
    QHash<int, int> requests;
    bool answerOnCancel = false;
};

class PolishableIcon : public Icon
{
public:
    using Icon::Icon;
    using Icon::updatePolish;
};

struct Slot {
    std::unique_ptr<PolishableIcon> icon;
    enum Kind { Empty, Async, MissingName, Colour } kind = Empty;
    int serial = -1;
    bool polished = false;
};

const qreal sizes[] = {64, 48, 0};
const int heights[] = {8, 16, 32, 64};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input input(data, size);
    // An engine and provider per run, so that nothing is carried over; the engine owns the provider.
    QQmlEngine engine;
    auto provider = new FuzzProvider;
    engine.addImageProvider(QStringLiteral("fuzz"), provider);
    // Answers are remembered here too: answered responses delete themselves.
    QHash<int, std::pair<Answer, int>> answers;
    int nextSerial = 0;

    Slot icons[2];
    const auto makeIcon = [&engine](Slot &slot) {
        slot = Slot();
        slot.icon = std::make_unique<PolishableIcon>();
        QQmlEngine::setContextForObject(slot.icon.get(), engine.rootContext());
        slot.icon->setSize({64, 64});
    };
    makeIcon(icons[0]);
    makeIcon(icons[1]);

    const auto check = [&](const Slot &slot, bool afterPolish) {
        const Icon::Status status = slot.icon->status();
        if (slot.kind == Slot::Async) {
            FUZZ_CHECK(provider->requests.value(slot.serial) <= 1);
            const auto found = answers.constFind(slot.serial);
            if (found == answers.constEnd()) {
                FUZZ_CHECK(status == Icon::Loading);
                return;
            }
            FUZZ_CHECK(status == (found->first == WithImage ? Icon::Ready : Icon::Error));
            const bool drawn = slot.icon->width() > 0 && slot.icon->height() > 0;
            if (afterPolish && found->first == WithImage && drawn) {
                // What is painted has the shape of what this source answered.
                FUZZ_CHECK(slot.icon->paintedHeight() > 0);
                FUZZ_CHECK(qFuzzyCompare(slot.icon->paintedWidth() / slot.icon->paintedHeight(), 32.0 / found->second));
            }
        } else if (slot.kind == Slot::MissingName && afterPolish) {
            FUZZ_CHECK(status == Icon::Error);
        }
    };

    while (!input.atEnd()) {
        const uint8_t op = input.byte();
        Slot &slot = icons[op & 1];
        switch ((op >> 1) % 9) {
        case 0:
            slot.kind = Slot::Async;
            slot.serial = nextSerial++;
            slot.icon->setSource(QStringLiteral("image://fuzz/%1").arg(slot.serial));
            FUZZ_CHECK(slot.icon->status() == Icon::Loading);
            break;
        case 1:
            slot.kind = Slot::MissingName;
            slot.serial = -1;
            slot.icon->setSource(QStringLiteral("no-such-icon-%1").arg(nextSerial++));
            break;
        case 2:
            slot.kind = Slot::Colour;
            slot.serial = -1;
            slot.icon->setSource(QColor(input.byte(), input.byte(), input.byte()));
            break;
        case 3:
            slot.icon->updatePolish();
            check(slot, true);
            break;
        case 4: {
            if (provider->responses.empty()) {
                break;
            }
            FuzzResponse *response = provider->responses.at(input.byte() % provider->responses.size());
            const Answer how = Answer(input.byte() % 3);
            const int height = heights[input.byte() % 4];
            if (response && !response->answered) {
                answers.insert(response->serial, {how, height});
                response->give(how, height);
            }
            break;
        }
        case 5:
            slot.icon->setSize(QSizeF(sizes[input.byte() % 3], sizes[input.byte() % 3]));
            break;
        case 6:
            makeIcon(slot);
            break;
        case 7:
            provider->answerOnCancel = !provider->answerOnCancel;
            break;
        case 8:
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        // Cancelled responses that answered at once count as answered for their (replaced) source.
        for (const auto &response : provider->responses) {
            if (response && response->answered && !answers.contains(response->serial)) {
                answers.insert(response->serial, {response->answer, response->height});
            }
        }
        check(icons[0], false);
        check(icons[1], false);
    }

    // Whatever is still pending answers now; then every response must go.
    for (const auto &response : provider->responses) {
        if (response) {
            response->give(WithoutImage, 32);
        }
    }
    icons[0].icon.reset();
    icons[1].icon.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FUZZ_CHECK(FuzzResponse::alive == 0);
    return 0;
}
