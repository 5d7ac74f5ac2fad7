/*
 * Computes the fire moment capacities of one metre of slab. FireSaggingMoment places the mesh and
 * sums the tension of deck, mesh and trough bars, each reduced by FireStrengthFactor at its
 * height. It balances them with a concrete block whose strength is iterated down to the block's
 * average temperature. It writes Ftm and Ftm_hog and returns dmh. FireHoggingMoment must follow it
 * for the same configuration: it takes Ftm_hog as the tension and fills the trough with 1 mm
 * strips from FireHoggingStrips until their compression balances it. Every capacity is 0 unless
 * FireTemperaturesAvailable finds that mindepth_rec matches the design.
 */
#include "engine/FireSection.h"

#include <cmath>

#include "engine/DesignTrace.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"

namespace basVxDsn {

namespace {

float Smaller(double a, double b) {
    return static_cast<float>(a < b ? a : b);
}

// A continuous slab without bars at a rating that the profile allows for it: the deck steel
// counts, the mesh and concrete take their higher fire strengths.
bool ContinuousMeshCase() {
    // Requires a rating not above the profile's limit, more than one span and no bars.
    // FireSaggingMoment then uses the higher mesh and concrete values and counts the deck force.
    return deck::qs_fire_rate() <= deckran.fire_rating_limit && deck::NumberOfSpans() != 1 &&
           deckout.nbars_curr <= 0;
}

// Half the difference of the trough's top and bottom widths: the horizontal offset of a web
// over the profile depth (negative for a re-entrant trough).
float WebOffset() {
    return static_cast<float>((double(deckran.min_trough_top) - double(deckran.min_trough_bot)) /
                              2.0);
}

float WebAngle(float o) {
    return static_cast<float>(std::atan(std::fabs(double(o)) / double(deckran.dp)));
}

// Part of the rated deck steel strength counted in fire, by rating and profile shape.
double DeckFireFraction() {
    // Ratings match exactly on 1, 1.5 and 2; any other rating counts no deck steel.
    const float rate = deck::qs_fire_rate();
    const bool trapezoidal = deck::ProfileType() == "T";
    if (rate == 1.0f)
        return trapezoidal ? 0.12 : 0.13;
    if (rate == 1.5f)
        return trapezoidal ? 0.07 : 0.08;
    if (rate == 2.0f)
        return trapezoidal ? 0.03 : 0.035;
    return 0.0;
}

} // namespace

bool FireTemperaturesAvailable() {
    if (!mindepth_rec_matched)
        return false;
    const int16_t concrete = deck::ConcreteType();
    // Concrete types 0 and 1 map to the record's codes NW and LW.
    const char *code = concrete == 0 ? "NW" : concrete == 1 ? "LW" : "";
    return mindepth_rec.ProfileType == deck::ProfileType() && mindepth_rec.ConcreteCode == code &&
           mindepth_rec.FireRating == deck::qs_fire_rate();
}

float FireTemperature(float y) {
    const auto &temps = mindepth_rec.Temperatures;
    // Profile entry k is the temperature at 10k mm, and a height y up to s uses the entries at s −
    // 10 and s. Example: y = 35 takes s = 40 and returns the mean of entries 3 and 4. Entry 0 is
    // never read, and y below 10 is extrapolated along entries 1 and 2.
    for (int s = 20; s <= 100; s += 10) {
        if (double(y) <= s) {
            const double T1 = temps(s / 10 - 1);
            const double T2 = temps(s / 10);
            return static_cast<float>(T1 - (T1 - T2) / 10.0 * (double(y) - (s - 10)));
        }
    }
    return static_cast<float>(temps(10));
}

float FireStrengthFactor(float &y, const std::string &kind) {
    const float T = FireTemperature(y);

    double f;
    // Example: T = 400 gives a steel factor of 1.57 − 0.76 = 0.81. At 300 or cooler the steel
    // factor reaches 1, where the clamp holds it. y is only read.
    if (kind == "R")
        f = 1.57 - 0.0019 * double(T);
    else if (kind == "C")
        f = deck::ConcreteType() == 0 ? 1.62 - 0.00178 * double(T) : 2.0 - 0.002 * double(T);
    else
        return 0.0f;
    float factor = static_cast<float>(f);
    if (factor > 1.0f)
        factor = 1.0f;
    if (factor < 0.0f)
        factor = 0.0f;
    return factor;
}

void FireSaggingMoment(float &Ms, float &dmh) {
    const double Ds = deckout.Ds_curr;
    const double diaM = mesh_dia;
    const double hb = fire::BarHeight();
    const double db = deckout.bar_dia_curr;
    const int nb = deckout.nbars_curr;
    const double od = deckran.overall_depth;
    const double dp = deckran.dp;

    const bool caseM = ContinuousMeshCase();
    const double fyMesh = caseM ? 600.0 : 460.0;
    const double grade = caseM ? 40.0 : double(deck::ConcreteGrade());
    const double gammaC = caseM ? 1.0 : 1.3;

    // 1. Mesh position below the top of the slab.
    float dss, cover, dm;
    // Outside the continuous mesh case, cover is at most 25. It is also limited so that two wire
    // diameters fit above the profile and above the bars, or within the slab depth when there are
    // no bars. Example: Ds 130, od 60, wire 8 and no bars give min(25, 54, 114) = 25, so dm = 29.
    if (!caseM) {
        dss = static_cast<float>(Ds);
        cover = Smaller(25.0, Ds - od - 2.0 * diaM);
        if (nb > 0)
            cover = Smaller(cover, Ds - hb - db / 2.0 - 2.0 * diaM);
        else
            cover = Smaller(cover, Ds - 2.0 * diaM);
        dm = static_cast<float>(double(cover) + diaM / 2.0);
        dmh = dm;
    } else if (deck::NumberOfProps() != 0) {
        dss = static_cast<float>(Ds);
        cover = Smaller(35.0, Ds - od - 2.0 * diaM);
        dm = static_cast<float>(double(cover) + diaM / 2.0);
        dmh = dm;
    } else {
        // In the unpropped continuous case the depth used is Ds + 10, with cover up to 45. The
        // hogging depth dmh is still worked from Ds, with cover up to 35.
        dss = static_cast<float>(Ds + 10.0);
        cover = Smaller(45.0, double(dss) - od - 2.0 * diaM);
        dm = static_cast<float>(double(cover) + diaM / 2.0);
        dmh = static_cast<float>(diaM / 2.0 + Smaller(35.0, Ds - od - 2.0 * diaM));
    }
    float dmc = static_cast<float>(double(dss) - dp - double(dm)); // above the top of the deck
    float dmt = static_cast<float>(double(dss) - double(dm));      // above the soffit
    design_trace::Line("   Fire moment       dss = ", dss, "  dm = ", dm, "  dmc = ", dmc,
                       "  dmt = ", dmt);

    if (!FireTemperaturesAvailable()) {
        // Without the temperature profile of the design's own rating there is no capacity to
        // claim; borrowing another rating's temperatures could overstate it.
        Ftm = 0.0f;
        // Zeroing Ftm_hog makes the hogging call that follows return 0 as well.
        Ftm_hog = 0.0f;
        Ms = 0.0f;
        design_trace::Line("   No temperature profile for this profile type, concrete and "
                           "rating: fire capacity taken as 0");
        design_trace::Line("   Cgov = ", 0, "  Sagging - Ms = ", Ms);
        design_trace::EmptyLine();
        return;
    }

    // 2. Deck force.
    float Ftd = 0.0f;
    // Deck steel counts only in the continuous mesh case without bars, scaled by the rating's
    // fraction.
    if (nb <= 0 && caseM)
        Ftd = static_cast<float>(double(deckran.fire_area) * 300.0 * DeckFireFraction());

    // 3. Mesh force over the troughs and over the ribs.
    const double bt =
        deck::ProfileType() == "T"
            ? (double(deckran.trough_top_per_m) + double(deckran.trough_bot_per_m)) / 2.0
            : double(deckran.trough_top_per_m);
    // bt is the trough width per metre, averaged from top and bottom for a trapezoidal profile.
    // The mesh over that bt/1000 share is heated at dmt, and the rest at dmc.
    const float btS = static_cast<float>(bt);
    const float FmT = static_cast<float>(double(btS) / 1000.0 * double(mesh_area) * fyMesh *
                                         double(FireStrengthFactor(dmt, "R")));
    const float FmR = static_cast<float>((1000.0 - double(btS)) / 1000.0 * double(mesh_area) *
                                         fyMesh * double(FireStrengthFactor(dmc, "R")));
    // Mesh counts only for reinforcement type 0. Ftm_hog keeps this full mesh force even if step 6
    // later drops Ftm.
    Ftm = fire::ReinforcementType() == 0 ? static_cast<float>(double(FmR) + double(FmT)) : 0.0f;
    Ftm_hog = Ftm;

    // 4. Bar force.
    float Ftb = 0.0f;
    if (nb > 0) {
        const float o = WebOffset();
        const float theta = WebAngle(o);
        // x is the bottom width for one bar, or the bottom width less the centres for two bars. a
        // adds the web's widening at bar height, and a times cos theta is the perpendicular
        // distance to the web. The bar is heated by the nearer of web and soffit. Example: bottom
        // 110, o 20, dp 50 and hb 30 give a = 67, about 62 perpendicular, so u = 30.
        const float x = static_cast<float>(nb == 1 ? double(deckran.min_trough_bot)
                                                   : double(deckran.min_trough_bot) -
                                                         double(fire::BarCentres()));
        const float a = static_cast<float>(hb * double(o) / dp + double(x) / 2.0);
        const double square = double(a) * std::cos(double(theta));
        float u = Smaller(square, hb);
        // Sums the force of nb bars per trough, each of area πd²/4, over troughs_per_m troughs.
        Ftb =
            static_cast<float>(db * db * nb * double(deckran.troughs_per_m) * 3.1416 *
                               double(fire::BarYield()) * double(FireStrengthFactor(u, "R")) / 4.0);
    }

    // 5.-6. Compression block, its strength reduced to the block's averaged temperature; the
    // mesh is set aside once if it lies inside the block.
    bool meshAside = false;
    float FT = 0.0f, x = 0.0f, fc = 0.0f;
    int Cgov = 0;
    bool noStrength = false;
    for (;;) {
        FT = static_cast<float>(double(Ftm) + double(Ftd) + double(Ftb));
        float kc = 1.0f;
        design_trace::Line("   Ftd = ", Ftd, "  Ftm = ", Ftm, "   Ftb = ", Ftb, "   FT  = ", FT);
        for (;;) {
            // fc is recomputed from the current factor kc, which starts at 1 and only falls.
            fc = static_cast<float>(grade / gammaC * 0.67 * double(kc));
            if (!(fc > 0.0f)) {
                // Every part of the block is too hot to carry stress.
                noStrength = true;
                break;
            }
            // The block depth x balances FT over a 1000 mm width. It is capped at the concrete
            // above the deck, dss − dp, and Cgov = 1 then marks a block that cannot balance the
            // whole tension.
            x = static_cast<float>(double(FT) / (double(fc) * 1000.0));
            if (double(dss) - dp < double(x)) {
                x = static_cast<float>(double(dss) - dp);
                Cgov = 1;
            } else {
                Cgov = 0;
            }
            // y1 is the block's mid-height above the soffit over the troughs, and y2 is the same
            // point measured above the rib top. The average weights the rib share (1000 − bt) and
            // the trough share bt. A lower average lowers kc, and the block is redone, now deeper.
            float y1 = static_cast<float>(double(dss) - double(x) / 2.0);
            float y2 = static_cast<float>(double(y1) - dp);
            const float kavg =
                static_cast<float>((double(FireStrengthFactor(y2, "C")) * (1000.0 - double(btS)) +
                                    double(FireStrengthFactor(y1, "C")) * double(btS)) /
                                   1000.0);
            if (kavg < kc) {
                kc = kavg;
                continue;
            }
            break;
        }
        if (noStrength)
            break;
        // Once the block's half-depth reaches the mesh depth dm, the mesh force is dropped and the
        // block is recomputed with kc back at 1. meshAside allows this only once.
        if (double(x) / 2.0 >= double(dm) && !meshAside) {
            Ftm = 0.0f;
            meshAside = true;
            continue;
        }
        break;
    }

    // 7. Moment about the centroid of the block.
    const double halfX = double(x) / 2.0;
    if (noStrength) {
        Ms = 0.0f;
    } else if (Cgov == 0) {
        // With Cgov 0, each tension's moment is taken about the block's centroid, x/2 below the
        // top, with the deck force acting at na_height above the soffit. The result in N·mm is
        // divided by 1e6.
        Ms = static_cast<float>(((double(dss) - double(deckran.na_height) - halfX) * double(Ftd) +
                                 (double(dm) - halfX) * double(Ftm) +
                                 (double(dss) - hb - halfX) * double(Ftb)) /
                                1000000.0);
    } else if (FT > 0.0f) {
        // When the block is capped, its force Fc is less than FT, so each tension is scaled by
        // Fc/FT to keep the section in balance. The FT > 0 test guards the division.
        const float Fc = static_cast<float>(double(x) * double(fc) * 1000.0);
        const double scale = double(Fc) / double(FT);
        Ms = static_cast<float>(
            ((double(dss) - hb - halfX) * double(Ftb) * scale +
             (double(dm) - halfX) * double(Ftm) * scale +
             (double(dss) - double(deckran.na_height) - halfX) * double(Ftd) * scale) /
            1000000.0);
    } else {
        Ms = 0.0f;
    }
    design_trace::Line("   Cgov = ", Cgov, "  Sagging - Ms = ", Ms);
    design_trace::EmptyLine();
}

float FireHoggingStrips(int &n) {
    // Strip n is taken at height y = n + 9 mm. Its width bs is the trough width at y less 9.5/cos
    // theta on each side, split into 20 segments. The loop takes the 10 segments of one half, each
    // heated by the nearer of web (t, its perpendicular distance) and soffit (y), then doubles the
    // sum.
    const float y = static_cast<float>(n + 9);
    const float o = WebOffset();
    const float theta = WebAngle(o);
    const double cosT = std::cos(double(theta));
    const float off = static_cast<float>(double(o) * double(y) / double(deckran.dp));
    const float bs =
        static_cast<float>((double(off) - 9.5 / cosT) * 2.0 + double(deckran.min_trough_bot));
    const float sw = static_cast<float>(double(bs) / 20.0);
    design_trace::Line("   nstrip = ", n, "  seg_width = ", sw);

    // Unlike ContinuousMeshCase, this test does not check the number of spans.
    const bool caseM = deck::qs_fire_rate() <= deckran.fire_rating_limit && deckout.nbars_curr <= 0;
    const double grade = caseM ? 40.0 : double(deck::ConcreteGrade());
    const double gammaC = caseM ? 1.0 : 1.3;

    float sum = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        const float t =
            static_cast<float>((double(sw) / 2.0 + 9.5 / cosT + double(sw) * (i - 1)) * cosT);
        float u = t < y ? t : y;
        const float segment = static_cast<float>(grade / gammaC * 0.67 *
                                                 double(FireStrengthFactor(u, "C")) * double(sw));
        sum = static_cast<float>(double(sum) + double(segment));
    }
    return static_cast<float>(2.0 * double(sum));
}

void FireHoggingMoment(float &Mh, float &dmh) {
    const float T = Ftm_hog;
    const double tpm = deckran.troughs_per_m;
    Mh = 0.0f;
    float C = 0.0f;
    float f = 0.0f;
    int n = 0;
    // Each strip's moment is added one pass later, after the lever has dropped by 1. Strip n
    // therefore gets the lever Ds − dmh − (n + 9): the mesh's height above the soffit less the
    // strip's height y.
    float lever = static_cast<float>(double(deckout.Ds_curr) - double(dmh) - 8.0);
    // Strips stop once y = n + 9 would pass the overall depth. Running out leaves Mh as the sum of
    // the full strips; the last of them is added in the pass that breaks out.
    const int nmax = static_cast<int>(std::floor(double(deckran.overall_depth) - 9.0));

    // No mesh force (or no temperature profile, which leaves none) gives no hogging capacity.
    if (T > 0.0f && FireTemperaturesAvailable()) {
        bool troughsUsedUp = false;
        while (C < T) {
            lever = static_cast<float>(double(lever) - 1.0);
            Mh = static_cast<float>(double(Mh) + tpm * double(f) * double(lever) / 1000000.0);
            n = n + 1;
            if (n > nmax) {
                troughsUsedUp = true;
                break;
            }
            f = FireHoggingStrips(n);
            C = static_cast<float>(double(C) + tpm * double(f));
            design_trace::Line("  fstrip = ", f, "   lever = ", lever, "   Mh = ", Mh);
        }
        const double stripForce = tpm * double(f);
        // Example: with T = 1000 and 400 per strip, three strips give C = 1200, so F = 400 − 200 =
        // 200 and e = 0.5 mm of the last strip.
        if (!troughsUsedUp && stripForce > 0.0) {
            // Only the part of the last strip that balances the tension, from its bottom.
            const float F = static_cast<float>(stripForce + (double(T) - double(C)));
            const float e = static_cast<float>(double(F) / stripForce);
            lever = static_cast<float>(double(lever) - double(e) / 2.0 - 0.5);
            Mh = static_cast<float>(double(Mh) + double(lever) * double(F) / 1000000.0);
        }
    }
    design_trace::Line("Fc = ", C, "    Mh = ", Mh);
}

} // namespace basVxDsn
