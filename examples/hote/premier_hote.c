/* A first host: builds a figure from a text, reads a value, draws it into a
 * picture, frees what the library handed over and ends. */
#include <stdio.h>

#include <km32.h>

int main(void) {
    const char* texte = "Kalmetra figure (English)\r\n"
                        "A point with coordinates (0,0,0) in coordinate system Rxyz\r\n"
                        "B point with coordinates (3,4,0) in coordinate system Rxyz\r\n"
                        "C point with coordinates (0,0,2) in coordinate system Rxyz\r\n"
                        "d = AB\r\n";
    /* Host window 0: a figure of its own, with no window. */
    const int16_t figure = KMCreeFigEtRenvoieNumero(0, NULL, texte, NULL);
    if (figure <= 0) return 1;
    printf("d = %g\n", KMValeurScalaireDouble(figure, "d"));

    /* The figure written back as text, in a block the host frees. */
    const uint32_t bloc = KMTexteFigure(figure);
    const int32_t rendu = KMRendFigureDansFichier(KMContenuBloc(bloc), "premier_hote.png", 400, 300, NULL);
    KMLibereBloc(bloc);
    printf("picture: %s\n", rendu == 0 ? "premier_hote.png" : "not written");

    KMDetruitFigure(figure);
    KMTermine();
    return rendu == 0 ? 0 : 1;
}
