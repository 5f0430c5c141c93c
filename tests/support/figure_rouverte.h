#pragma once
// A figure saved to a file and the file opened again by its name in a new
// figure of the host's, as a user saves and reopens: the save succeeds and
// the file opens with no line in error, each a failure of the test
// otherwise. The new figure is destroyed and the file removed when the
// fixture goes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "km32.h"
#include "texte_de_bloc.h"

namespace km32::essais {

class FigureRouverte {
  public:
    FigureRouverte(uint32_t hote, int16_t n, std::filesystem::path fichier) : fichier_(std::move(fichier)) {
        if (KMsauveFigure(n, fichier_.string().c_str()) != 0) {
            ADD_FAILURE() << "the save failed: " << texteDeBloc(KMTexteErreurSauvegarde()) << "\n"
                          << texteDeBloc(KMTexteFigure(n));
            return;
        }
        numero_ = KMCreeFigEtRenvoieNumero(hote, fichier_.string().c_str(), nullptr, nullptr);
        if (numero_ <= 0) {
            ADD_FAILURE() << "the saved file did not open";
            numero_ = 0;
        } else {
            EXPECT_EQ(KMLigneEnErreur(numero_), 0) << texteDeBloc(KMTexteFigure(n));
        }
    }
    ~FigureRouverte() {
        if (numero_ > 0) KMDetruitFigure(numero_);
        std::error_code e;
        std::filesystem::remove(fichier_, e);
    }
    FigureRouverte(const FigureRouverte&) = delete;
    FigureRouverte& operator=(const FigureRouverte&) = delete;

    // The figure the file gave; 0 when the save or the opening failed.
    int16_t numero() const { return numero_; }

  private:
    std::filesystem::path fichier_;
    int16_t numero_ = 0;
};

} // namespace km32::essais
