#pragma once
// A variable of this process's environment set for a test (the programs it
// starts and the library read it), put back as it was at the end of the test.
#include <cstdlib>
#include <optional>
#include <string>

namespace km32::essais {

class VariableEnvironnement {
  public:
    VariableEnvironnement(const char* nom, const std::string& valeur) : nom_(nom) {
        if (const char* avant = std::getenv(nom)) avant_ = avant;
        setenv(nom, valeur.c_str(), 1);
    }
    ~VariableEnvironnement() {
        if (avant_)
            setenv(nom_.c_str(), avant_->c_str(), 1);
        else
            unsetenv(nom_.c_str());
    }
    VariableEnvironnement(const VariableEnvironnement&) = delete;
    VariableEnvironnement& operator=(const VariableEnvironnement&) = delete;

  private:
    std::string nom_;
    std::optional<std::string> avant_;
};

} // namespace km32::essais
