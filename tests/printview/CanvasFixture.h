/*
 * Gives each printview test a fresh PrintCanvas with 1.5 cm margins, Arial 10 and the document
 * already started. Helpers pick the TextRun items out of a page's mixed items.
 */
#pragma once
#include "platform/printview/PrintCanvas.h"

#include <gtest/gtest.h>
#include <vector>

// A canvas on A4 portrait with the report margins of 1.5 cm and Arial 10, document started.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.MarginLeft("1.5cm");
        canvas.MarginTop("1.5cm");
        canvas.MarginRight("1.5cm");
        canvas.MarginBottom("1.5cm");
        canvas.FontName("Arial");
        canvas.FontSize(10);
        canvas.StartDoc();
    }

    // The text runs of a page, 1-based.
    std::vector<vx::printview::TextRun> Runs(int page) const {
        std::vector<vx::printview::TextRun> runs;
        // Items of other kinds, such as fills, are skipped; runs keep page order.
        for (const auto &item : canvas.Model().PageAt(page).items)
            if (const auto *run = std::get_if<vx::printview::TextRun>(&item))
                runs.push_back(*run);
        return runs;
    }
    const vx::printview::TextRun *FindRun(int page, const QString &text) const {
        for (const auto &item : canvas.Model().PageAt(page).items)
            if (const auto *run = std::get_if<vx::printview::TextRun>(&item);
                run && run->text == text)
                return run;
        // nullptr when no run has exactly this text; otherwise the first such run in page order.
        return nullptr;
    }

    vx::printview::PrintCanvas canvas;
};
